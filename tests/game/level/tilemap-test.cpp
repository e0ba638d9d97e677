#include "game/level/util/tilemap.hpp"

#include <cstdlib>

#include "engine/graphic/util/blend.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "util/file/file-io.hpp"
#include "util/file/file.hpp"

namespace {

class Tilemaps : public testing::Test {
protected:
  Tilemaps() { test::init_engine(); }

  /// An archive with this description and "dot.png": a white pixel, then a transparent one.
  static Tilemap load(const Str& description) {
    const Temp_dir dir;
    const Bytes png = test::encode_png(2, 1, {255, 255, 255, 255, 0, 0, 0, 0});
    write_text(dir.path() + "dot.png", Str(png.begin(), png.end()));
    write_text(dir.path() + "tilemap.json", description);
    const Str command = "cd '" + dir.path() + "' && zip -q map.zip dot.png tilemap.json";
    kvt::require(std::system(command.c_str()) == 0, "zip failed");
    return Tilemap(File("map.zip", mem_from_file(dir.path() + "map.zip")));
  }

  static Tilemap with_tiles(const Str& tiles) {
    return load(R"({"tilemap": {"original_w": 6, "original_h": 3, "tile_w": 2, "tile_h": 1, "tiles": )" + tiles + "}}");
  }

  static constexpr const char* two_dots =
      R"({"a": {"file": "dot.png", "offset": [0, 0]}, "b": {"file": "dot.png", "offset": [4, 2, 30]}})";
};

TEST_F(Tilemaps, tiles_may_share_a_file) {
  const Tilemap map = with_tiles(two_dots);
  EXPECT_EQ(Vec(map.original_w(), map.original_h()), Vec(6, 3));
  Image expected(8, 4, 9);
  Image actual = expected;
  expected(1, 0) = expected(5, 2) = pal8::grey_end;
  map.draw(actual, {1.9, 0.5}, blend_past);
  EXPECT_EQ(actual, expected);
}

TEST_F(Tilemaps, loading_again_takes_the_sprites_from_the_older_map) {
  const Tilemap older = with_tiles(two_dots);
  const Tilemap newer = with_tiles(two_dots);
  Image canvas(8, 4);
  EXPECT_EQ(error_of([&] { older.draw(canvas, {}, blend_past); }), "tile.sprite bad ptr");
  EXPECT_NO_THROW(newer.draw(canvas, {}, blend_past));
}

TEST_F(Tilemaps, a_faulty_description_throws) {
  EXPECT_TRUE(has_text(error_of([] { load("{}"); }), "no \"tilemap\""));
  EXPECT_TRUE(has_text(error_of([] { load("{"); }), "error while parsing JSON data from \"tilemap.json\":\n  "));
  for (const char* tiles : {"[]", R"({"a": {"file": "dot.png", "offset": [1]}})", R"({"a": {"offset": [0, 0]}})",
                            R"({"a": {"file": "none.png", "offset": [0, 0]}})"})
    EXPECT_ANY_THROW(with_tiles(tiles)) << tiles;
}

} // namespace
