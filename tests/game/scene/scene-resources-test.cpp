// What the scenes make of their files, good and bad, and of unusual canvases.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/locale.hpp"
#include "core/resources.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/scene/main-logo.hpp"
#include "game/scene/menu-from-json.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-loading.hpp"
#include "game/scene/scene-palette-select.hpp"
#include "support/expect.hpp"
#include "support/game/every-scene.hpp"
#include "support/game/headless-game.hpp"
#include "util/veci.hpp"

namespace {

class Scene_resources_test : public testing::Test {
protected:
  /// From now on the logo list is the only resource.
  void leave_only_logo_list(Str_view content) {
    // With the archive dropped, the scenes have to look for loose files under the install folder,
    // where the list is written next.
    kvt::archive.reset();
    write_text(game.install().path() + "resources/graphic/images/main logos/list.json", content);
  }

  Headless_game game;
};

TEST_F(Scene_resources_test, every_scene_copes_with_any_canvas_and_with_stray_settings) {
  priority = static_cast<Priority>(-7);
  menu_bgp = "Simple_color";
  for (const Veci size : {Veci{1, 1}, Veci{200, 100}, Veci{300, 900}, Veci{800, 600}}) {
    // The size is kept in the canvas and again in canvas_w and canvas_h, so they must change
    // together or the scenes would lay out for a different canvas.
    graphic::canvas->init(size.x, size.y);
    graphic::canvas_w = size.x;
    graphic::canvas_h = size.y;
    EXPECT_NO_THROW(draw_every_scene()) << size.x << " x " << size.y;
  }
}

TEST_F(Scene_resources_test, missing_pictures_are_left_out) {
  leave_only_logo_list(R"({"logos": ["gone.png"]})");
  Image& canvas = *graphic::canvas;
  Main_logo().draw(canvas);
  Scene_gamma().draw(canvas);

  // Nothing of the frame before may stay where the picture would be.
  Scene_palette_select palette_select;
  Scene_hud_select hud_select;
  for (Scene* scene : std::initializer_list<Scene*>{&palette_select, &hud_select}) {
    // White makes leftovers visible: a scene that skips its background along with the missing
    // picture would leave this colour at the point checked below.
    canvas.fill(pal8::white);
    scene->update(1);
    scene->draw(canvas);
    EXPECT_EQ(canvas(500, 370), pal8::black) << scene->name();
  }

  bool ran = false;
  Scene_loading loading([&] { ran = true; });
  loading.draw(canvas);
  loading.update(0);
  EXPECT_TRUE(ran);

  // A listed picture may be missing, but an empty list or no list at all already fails in the
  // constructor.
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
    // Each round stores its sprite under the name in the list, so no picture file is needed.
    sprite_store.push("logo", std::make_shared<Sprite>(Image(size.x, size.y, 200), Image(size.x, size.y, mask_opaque)));
    Image picture(512, 384);
    Main_logo().draw(picture);
    EXPECT_NE(picture(corner.x, corner.y), 0) << size.x;
    // The pixels just left of the corner and just above it must both be black, which pins the
    // corner exactly.
    EXPECT_EQ(picture(corner.x - 1, corner.y) + picture(corner.x, corner.y - 1), 0) << size.x;
  }
}

TEST_F(Scene_resources_test, menu_file_binds_texts_and_actions_and_reports_its_mistakes) {
  int runs = 0;
  const auto build = [&](const char* text) { return menu_from_json(json::parse(text), {{"run", [&] { ++runs; }}}); };
  Unique<Menu> menu;
  // The second row names no action. That gives a warning with an empty action name, but the menu
  // is still built with all three rows.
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
  // Enabling the row without an action must do nothing, so the count stays at one.
  items[1]->enable();
  EXPECT_EQ(runs, 1);

  EXPECT_EQ(error_of([&] { build(R"({"items": [{"type": "slider"}]})"); }),
            "неизвестный тип элемента меню: \"slider\"");
  // A file without items is reported as the game's own error, while an item that is no object lets
  // the JSON library's type error through.
  EXPECT_THROW(build("{}"), kvt::Error);
  EXPECT_THROW(build(R"({"items": [5]})"), json::type_error);
}

} // namespace
