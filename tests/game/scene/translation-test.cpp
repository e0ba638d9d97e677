// Both translations hold every key that is used, and their texts fit where they are shown.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>

#include "core/locale.hpp"
#include "core/resources.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "game/menu/item/preset-item.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-epge-config.hpp"
#include "game/scene/scene-epge-list.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-options.hpp"
#include "game/util/resource-folder.hpp"
#include "support/expect.hpp"
#include "support/game/every-scene.hpp"
#include "support/game/headless-game.hpp"
#include "util/file/file-io.hpp"
#include "util/unicode.hpp"

namespace {

using Keys = std::set<Str>;

// Flattening gives one JSON pointer per leaf, so "/menu/title" loses its leading slash here and
// becomes "menu.title". A file with no entries at all flattens to a single empty pointer, on which
// substr(1) throws.
Keys keys_of(const Str& file) {
  Keys keys;
  const json texts = load_json_res(file).flatten();
  for (const auto& entry : texts.items()) {
    Str key = entry.key().substr(1);
    std::ranges::replace(key, '/', '.');
    keys.insert(key);
  }
  return keys;
}

// The set is sorted, so if any key begins with `start`, the first key not less than `start` is one
// of them, and one look is enough.
bool has_key_starting_with(const Keys& keys, const Str& start) {
  const auto next = keys.lower_bound(start);
  return next != keys.end() && next->starts_with(start);
}

/// The dotted words in quotes that are looked up directly, or that begin like one of the `known` keys.
Keys keys_named_in(Str_view code, const Keys& known) {
  Keys named;
  // Each quote is tried as an opening one, closing quotes included. What follows a closing quote,
  // such as a space or a bracket, is outside the character set, so the word is dropped there.
  for (auto quote = code.find('"'); quote != Str::npos; quote = code.find('"', quote + 1)) {
    const auto end = code.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_.", quote + 1);
    if (end == Str::npos || code[end] != '"')
      continue;
    const Str word(code.substr(quote + 1, end - quote - 1));
    const auto dot = word.find('.');
    if (dot == Str::npos || word == "nickname.dat")
      continue;
    // The first section with its dot decides: "menu.titel" counts as named once any key begins
    // with "menu.", so a slip further on is still reported. A slip in the first section is seen
    // only right behind get_locale_str(.
    if (code.substr(0, quote).ends_with("get_locale_str(") || has_key_starting_with(known, word.substr(0, dot + 1)))
      named.insert(word);
  }
  return named;
}

// Limits in pixels: a row's text must not be wider than `line_width`, and its description is
// wrapped into the box `description`.
struct Room {
  int line_width;
  Veci description;
};
constexpr Room full_screen{495, {503, 90}};
constexpr Room effect_editor{333, {341, 66}};

/// Checks each row, and steps those with a value through their values, as far as any list goes.
void expect_texts_fit(const Menu_items& items, Room room) {
  constexpr std::size_t max_values = 40;
  for (const auto& item : items) {
    std::set<utf32> seen;
    // A text without " : " is not stepped, so its second reading ends the loop. A stepped row ends
    // when a text comes round again or after 40 different ones, which bounds rows with long number
    // ranges.
    for (utf32 text = item->get_text(); seen.insert(text).second && seen.size() <= max_values;
         text = item->get_text()) {
      SCOPED_TRACE(utf32_to_8(text));
      EXPECT_LE(graphic::font->text_width(text + U" <"), room.line_width);
      // A wrapped text that ends in three dots counts as cut short. The description is read anew
      // for each value, since it may change with the value.
      EXPECT_FALSE(wrap_text(item->get_description(), *graphic::font, room.description).ends_with(U"..."));
      if (text.find(U" : ") != utf32::npos)
        item->plus();
    }
  }
}

class Translation_test : public testing::TestWithParam<const char*> {
protected:
  // The member `game` is built before this body runs, so the locale is loaded into a game that
  // already exists.
  Translation_test() { load_locale(GetParam()); }

  Headless_game game;
};

INSTANTIATE_TEST_SUITE_P(Both, Translation_test, testing::Values("locales/EN.json", "locales/RU (Dobrel).json"));

TEST_P(Translation_test, has_the_keys_of_the_others_and_all_that_the_sources_name) {
  const Keys keys = keys_of(GetParam());
  // The test runs once for each of the two locales, so a key missing on either side is found. Any
  // further file in the folder is only compared against them.
  for (const Str& other : get_res_files_in("locales/"))
    for (const Str& key : keys_of(other))
      EXPECT_TRUE(keys.contains(key)) << key << " of " << other;

  std::size_t named_count = 0;
  for (const Str& file : list_files_recursive(source_dir() + "src")) {
    if (!file.ends_with(".cpp") && !file.ends_with(".hpp"))
      continue;
    for (const Str& key : keys_named_in(read_text(file), keys)) {
      ++named_count;
      // Where the code adds the rest of a key, the tests below build the scene that does so.
      const bool is_a_start = has_key_starting_with(keys, key.ends_with('.') ? key : key + '.');
      // The dot added to the start keeps "a.b" from passing merely because "a.bc" exists; only a
      // whole key or a whole section counts.
      EXPECT_TRUE(keys.contains(key) || is_a_start) << key << " in " << file;
    }
  }
  // Without this, an empty list of files would pass, as the loop would check nothing. A key is
  // counted once for each file that names it.
  EXPECT_GT(named_count, 100u) << "the sources were not found";
}

TEST_P(Translation_test, serves_every_scene_and_menu_file) {
  EXPECT_FALSE(has_text(log_of(draw_every_scene), "Error"));

  // A missing description is no error to a menu file.
  const Keys keys = keys_of(GetParam());
  for (const Str& file : get_res_files_in("scripts/ui/menu/")) {
    const json menu = load_json_res(file);
    for (const json& item : menu.at("items")) {
      if (const Str prefix = item.value("locale_prefix", ""); !prefix.empty()) {
        // An item's own "desc" replaces the default key, which is the prefix with ".desc" added.
        // Items without a prefix are skipped.
        EXPECT_TRUE(keys.contains(item.value("desc", prefix + ".desc"))) << prefix << " in " << file;
      }
    }
  }
}

TEST_P(Translation_test, fits_the_menus) {
  // The temporary scene lives until the end of the full expression, so its rows stay valid
  // throughout the check.
  expect_texts_fit(Scene_main_menu().menu().get_items(), {250, {}});
  expect_texts_fit(Scene_options().menu().get_items(), full_screen);
  expect_texts_fit(Scene_difficulty().menu().get_items(), full_screen);
  expect_texts_fit(Scene_game_options().menu().get_items(), full_screen);
  expect_texts_fit(Scene_hud_select().menu().get_items(), {193, {}});
  expect_texts_fit({get_preset_list()}, full_screen);

  // A position in the list, so a row put in above it moves the target. The rows are fetched and
  // checked again after enabling it, because that may change what they show.
  constexpr std::size_t detailed_row = 8;
  Scene_graphic graphic;
  expect_texts_fit(graphic.menu().get_items(), full_screen);
  graphic.menu().get_items().at(detailed_row)->enable();
  expect_texts_fit(graphic.menu().get_items(), full_screen);
}

TEST_P(Translation_test, serves_and_fits_every_effect) {
  expect_texts_fit(Scene_epge().menu().get_items(), effect_editor);
  expect_texts_fit(Scene_epge_list().menu().get_items(), effect_editor);
  for (const auto& maker : get_epge_makers()) {
    SCOPED_TRACE(maker.first);
    const Shared<epge::Base> effect = maker.second();
    Menu_items items;
    // The rows are copied to a variable outside the lambda, because the scene is a temporary that
    // ends with the statement inside it. Building happens under the log capture, so an error line
    // fails the test even where the texts fit.
    EXPECT_FALSE(has_text(log_of([&] { items = Scene_epge_config(effect).menu().get_items(); }), "Error"));
    expect_texts_fit(items, effect_editor);
  }
}

} // namespace
