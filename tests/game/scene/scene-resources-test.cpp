// What the scenes make of their files, good and bad, and of unusual canvases.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "core/resources.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/font/text-block.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/scene/main-logo.hpp"
#include "game/scene/menu-from-json.hpp"
#include "game/scene/scene-bgp-select.hpp"
#include "game/scene/scene-difficulty.hpp"
#include "game/scene/scene-game-options.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-gameover.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-locale.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-msgbox-enter.hpp"
#include "game/scene/scene-nickname.hpp"
#include "game/scene/scene-options.hpp"
#include "support/expect.hpp"
#include "support/game/headless-game.hpp"
#include "util/unicode.hpp"

namespace {

class Scene_resources_test : public testing::Test {
protected:
  /// From now on the logo list is the only resource.
  void leave_only_logo_list(Str_view content) {
    kvt::archive.reset();
    write_text(game.install().path() + "resources/graphic/images/main logos/list.json", content);
  }

  static void draw_every_scene() {
    const Shared<Scene> scenes[] = {
        std::make_shared<Scene_main_menu>(),     std::make_shared<Scene_options>(),
        std::make_shared<Scene_locale_select>(), std::make_shared<Scene_nickname>(),
        std::make_shared<Scene_difficulty>(),    std::make_shared<Scene_game_options>(),
        std::make_shared<Scene_game_pause>(),    std::make_shared<Scene_gameover>(),
        std::make_shared<Scene_gamma>(),         std::make_shared<Scene_bgp_select>(),
        std::make_shared<Scene_loading>([] {}),  std::make_shared<Scene_msgbox_enter>(U"text", U"title"),
    };
    for (const auto& scene : scenes) {
      scene->update(0);
      scene->draw(*graphic::canvas);
    }
  }

  Headless_game game;
};

/// Every text of every row, through all the choices of a list, must fit a full-screen menu.
void expect_texts_fit(const Menu& menu) {
  for (const auto& item : menu.get_items()) {
    const utf32 first = item->get_text();
    do {
      const utf32 text = item->get_text();
      EXPECT_LT(graphic::font->text_width(text + U" <"), 495) << utf32_to_8(text);
      EXPECT_FALSE(wrap_text(item->get_description(), *graphic::font, {503, 90}).ends_with(U"...")) << utf32_to_8(text);
      if (text.find(U" : ") != utf32::npos)
        item->plus();
    } while (item->get_text() != first);
  }
}

TEST_F(Scene_resources_test, both_translations_are_complete_and_fit) {
  const auto keys_of = [](const Str& file) {
    Strs keys;
    const json texts = load_json_res(file).flatten();
    for (const auto& entry : texts.items())
      keys.push_back(entry.key());
    return keys;
  };
  EXPECT_EQ(keys_of("locales/EN.json"), keys_of(kvt::default_locale_path));

  for (const Str& file : {Str("locales/EN.json"), kvt::default_locale_path}) {
    load_locale(file);
    EXPECT_FALSE(has_text(log_of(draw_every_scene), "Error"));
    expect_texts_fit(Scene_options().menu());
    expect_texts_fit(Scene_difficulty().menu());
    expect_texts_fit(Scene_game_options().menu());

    const Scene_main_menu main_menu;
    for (const auto& item : main_menu.menu().get_items())
      EXPECT_LE(graphic::font->text_width(item->get_text() + U" <"), 250) << utf32_to_8(item->get_text());
  }
}

TEST_F(Scene_resources_test, every_scene_copes_with_any_canvas_and_with_stray_settings) {
  priority = static_cast<Priority>(-7);
  menu_bgp = "Simple_color";
  for (const Veci size : {Veci{1, 1}, Veci{200, 100}, Veci{300, 900}, Veci{800, 600}}) {
    graphic::canvas->init(size.x, size.y);
    EXPECT_NO_THROW(draw_every_scene()) << size.x << " x " << size.y;
  }
}

TEST_F(Scene_resources_test, missing_pictures_are_left_out) {
  leave_only_logo_list(R"({"logos": ["gone.png"]})");
  Image& canvas = *graphic::canvas;
  Main_logo().draw(canvas);
  Scene_gamma().draw(canvas);

  bool ran = false;
  Scene_loading loading([&] { ran = true; });
  loading.draw(canvas);
  loading.update(0);
  EXPECT_TRUE(ran);

  for (const char* list : {R"({"logos": []})", "{}"}) {
    leave_only_logo_list(list);
    EXPECT_THROW(Main_logo(), kvt::Error);
  }
}

TEST_F(Scene_resources_test, small_logos_are_enlarged_and_centred) {
  leave_only_logo_list(R"({"logos": ["logo"]})");
  const std::pair<Veci, Veci> size_and_corner[] = {
      {{20, 10}, {176, 90}}, {{32, 10}, {192, 110}}, {{100, 50}, {156, 80}}, {{200, 100}, {156, 80}}};
  for (const auto& [size, corner] : size_and_corner) {
    sprite_store.push("logo", std::make_shared<Sprite>(Image(size.x, size.y, 200), Image(size.x, size.y, mask_opaque)));
    Image picture(512, 384);
    Main_logo().draw(picture);
    EXPECT_NE(picture(corner.x, corner.y), 0) << size.x;
    EXPECT_EQ(picture(corner.x - 1, corner.y) + picture(corner.x, corner.y - 1), 0) << size.x;
  }
}

TEST_F(Scene_resources_test, menu_file_binds_texts_and_actions_and_reports_its_mistakes) {
  int runs = 0;
  const auto build = [&](const char* text) { return menu_from_json(json::parse(text), {{"run", [&] { ++runs; }}}); };
  Unique<Menu> menu;
  const Str log = log_of([&] {
    menu = build(R"({"title": "options.title", "items": [
      {"locale_prefix": "game_opts", "action": "run"}, {"title": "common.exit", "desc": "common.back"}, {"type": "back_item"}]})");
  });
  EXPECT_TRUE(has_text(log, "не удалось привязать действие \"\" для кнопки \"Exit\""));

  const Menu_items& items = menu->get_items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->get_description(), get_locale_str("game_opts.desc"));
  EXPECT_EQ(items[1]->get_description(), U"");
  items[0]->enable();
  items[1]->enable();
  EXPECT_EQ(runs, 1);

  EXPECT_EQ(error_of([&] { build(R"({"items": [{"type": "slider"}]})"); }),
            "неизвестный тип элемента меню: \"slider\"");
  EXPECT_THROW(build("{}"), kvt::Error);
  EXPECT_THROW(build(R"({"items": [5]})"), json::type_error);
}

} // namespace
