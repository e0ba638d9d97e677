/*
 * Tests the loading and drawing of tilemaps with real archives. Each test hands a JSON description
 * to a helper, which zips it together with a tiny picture and builds a map from the result. The
 * tests then draw that map on a small canvas or compare the error text. Zipping goes through the
 * shell, so the zip program must be installed.
 */
#include "game/level/util/tilemap.hpp"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "engine/graphic/util/blend.hpp"
#include "support/engine.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "util/file/file-io.hpp"
#include "util/file/file.hpp"
#include "util/json-fwd.hpp"

namespace {

class Tilemaps : public testing::Test {
protected:
  // Maps are loaded here without a running game, so the engine has to be set up first.
  Tilemaps() { test::init_engine(); }

  /// An archive with this description and "dot.png": a white pixel, then a transparent one.
  static Tilemap load(const Str& description) {
    const Temp_dir dir;
    const Bytes png = test::encode_png(2, 1, {255, 255, 255, 255, 0, 0, 0, 0});
    write_text(dir.path() + "dot.png", Str(png.begin(), png.end()));
    write_text(dir.path() + "tilemap.json", description);
    // Changing into the directory makes zip store bare file names, the ones that the description
    // uses.
    const Str command = "cd '" + dir.path() + "' && zip -q map.zip dot.png tilemap.json";
    // Without this check a failed zip would show up later as a puzzling error of the map.
    kvt::require(std::system(command.c_str()) == 0, "zip failed");
    // Each archive is given the same name, which opens the error texts.
    return Tilemap(File("map.zip", mem_from_file(dir.path() + "map.zip")));
  }

  static Tilemap with_tiles(const Str& tiles) {
    // The tiles are pasted in as raw text, so a test can also pass something that is no object.
    return load(R"({"tilemap": {"original_w": 6, "original_h": 3, "tile_w": 2, "tile_h": 1, "tiles": )" + tiles + "}}");
  }

  /// The description of one tile with this merge patch laid over it.
  static Tilemap patched(const char* patch) {
    json description = json::parse(
        R"({"tilemap": {"original_w": 6, "original_h": 3, "tile_w": 2, "tile_h": 1,
                        "tiles": {"a": {"file": "dot.png", "offset": [0, 0]}}}})");
    // A merge patch changes only the members it names, replaces arrays as a whole and removes a
    // member whose value is null. A case with "offset": null therefore tests a tile without an
    // offset.
    description.merge_patch(json::parse(patch));
    return load(description.dump());
  }

  static constexpr const char* two_dots =
      R"({"a": {"file": "dot.png", "offset": [0, 0]}, "b": {"file": "dot.png", "offset": [4, 2, 30]}})";
};

TEST_F(Tilemaps, tiles_may_share_a_file) {
  const Tilemap map = with_tiles(two_dots);
  EXPECT_EQ(Vec(map.original_w(), map.original_h()), Vec(6, 3));
  Image expected(8, 4, 9);
  Image actual = expected;
  // The shift of (1.9, 0.5) is cut to (1, 0), so the white pixels of the tiles at (0, 0) and (4,
  // 2) land on (1, 0) and (5, 2). The transparent pixels beside them must leave the ground at 9,
  // and the third number of an offset does not matter here.
  expected(1, 0) = expected(5, 2) = pal8::grey_end;
  map.draw(actual, {1.9, 0.5}, blend_past);
  EXPECT_EQ(actual, expected);
}

TEST_F(Tilemaps, loading_again_takes_the_sprites_from_the_older_map) {
  const Tilemap older = with_tiles(two_dots);
  const Tilemap newer = with_tiles(two_dots);
  Image canvas(8, 4);
  // Both maps name the same picture in an archive of the same name. Loading the second one takes
  // the sprite away from the first, which then throws when drawn instead of using a dead pointer.
  EXPECT_EQ(error_of([&] { older.draw(canvas, {}, blend_past); }), "tile.sprite bad ptr");
  EXPECT_NO_THROW(newer.draw(canvas, {}, blend_past));
}

TEST_F(Tilemaps, a_faulty_description_throws) {
  EXPECT_TRUE(has_text(error_of([] { load("{}"); }), "no \"tilemap\""));
  EXPECT_TRUE(has_text(error_of([] { load("{"); }), "error while parsing JSON data from \"tilemap.json\":\n  "));
  // In turn: tiles that are no object, an offset with one number, a tile without a file, and a
  // file that the archive lacks.
  for (const char* tiles : {"[]", R"({"a": {"file": "dot.png", "offset": [1]}})", R"({"a": {"offset": [0, 0]}})",
                            R"({"a": {"file": "none.png", "offset": [0, 0]}})"})
    EXPECT_ANY_THROW(with_tiles(tiles)) << tiles;
}

TEST_F(Tilemaps, refuses_sizes_and_offsets_that_the_level_cannot_place) {
  // Pairs a patch with the path of the member that the error must blame.
  struct Case {
    const char* patch;
    const char* member;
  };
  // The sizes go just past the limits, as 0 and 65537 do, or past what an int can hold:
  // 18446744073709551615 would turn into -1 if it were cast to a signed type. An offset must stay
  // below the original size, so 6 is refused for a width of 6. Not-a-number and infinity come as
  // strings because JSON has no such numbers.
  const Case cases[] = {
      {R"({"tilemap": {"original_w": -1e30}})", R"("original_w")"},
      {R"({"tilemap": {"original_h": -2147483648}})", R"("original_h")"},
      {R"({"tilemap": {"original_w": 0}})", R"("original_w")"},
      {R"({"tilemap": {"original_h": -1}})", R"("original_h")"},
      {R"({"tilemap": {"original_w": 65537}})", R"("original_w")"},
      {R"({"tilemap": {"original_h": 2147483648}})", R"("original_h")"},
      {R"({"tilemap": {"original_w": 18446744073709551615}})", R"("original_w")"},
      {R"({"tilemap": {"original_h": 1e300}})", R"("original_h")"},
      {R"({"tilemap": {"original_w": 6.5}})", R"("original_w")"},
      {R"({"tilemap": {"original_w": "NaN"}})", R"("original_w")"},
      {R"({"tilemap": {"original_h": "-Infinity"}})", R"("original_h")"},
      {R"({"tilemap": {"original_w": true}})", R"("original_w")"},
      {R"({"tilemap": {"tile_w": 0}})", R"("tile_w")"},
      {R"({"tilemap": {"tile_h": null}})", R"("tile_h")"},
      {R"({"tilemap": {"tile_w": [128]}})", R"("tile_w")"},
      {R"({"tilemap": 7})", R"("tilemap")"},
      {R"({"tilemap": {"tiles": []}})", R"("tiles")"},
      {R"({"tilemap": {"tiles": {"a": "dot.png"}}})", R"("tiles"."a")"},
      {R"({"tilemap": {"tiles": {"a": {"file": 7}}}})", R"("tiles"."a"."file")"},
      {R"({"tilemap": {"tiles": {"a": {"offset": null}}}})", R"("tiles"."a"."offset")"},
      {R"({"tilemap": {"tiles": {"a": {"offset": [1]}}}})", R"("tiles"."a"."offset")"},
      {R"({"tilemap": {"tiles": {"a": {"offset": {"x": 0, "y": 0}}}}})", R"("tiles"."a"."offset")"},
      {R"({"tilemap": {"tiles": {"a": {"offset": [-1, 0]}}}})", R"("tiles"."a"."offset"[0])"},
      {R"({"tilemap": {"tiles": {"a": {"offset": [6, 0]}}}})", R"("tiles"."a"."offset"[0])"},
      {R"({"tilemap": {"tiles": {"a": {"offset": [0, -2147483648]}}}})", R"("tiles"."a"."offset"[1])"},
      {R"({"tilemap": {"tiles": {"a": {"offset": [0, 1e30]}}}})", R"("tiles"."a"."offset"[1])"},
      {R"({"tilemap": {"tiles": {"a": {"offset": [0.5, 0]}}}})", R"("tiles"."a"."offset"[0])"},
      {R"({"tilemap": {"tiles": {"a": {"offset": ["0", 0]}}}})", R"("tiles"."a"."offset"[0])"},
  };
  // The space after the member's path ends the match there, so an error about "tiles"."a"."file"
  // cannot pass for one about "tiles"."a".
  for (const Case& refused : cases)
    EXPECT_TRUE(
        has_text(error_of([&] { patched(refused.patch); }), fmt::format("map.zip: tilemap.json: {} ", refused.member)))
        << refused.patch;
}

TEST_F(Tilemaps, takes_the_largest_sizes_and_whole_numbers_written_with_a_point) {
  // The offset 65535 is the last one inside a width of 65536. Numbers such as 3.0 count as whole,
  // unlike the 6.5 refused above.
  const Tilemap map = patched(
      R"({"tilemap": {"original_w": 65536, "original_h": 3.0, "tile_w": 65536, "tile_h": 1,
                      "tiles": {"a": {"offset": [65535, 2.0]}}}})");
  EXPECT_EQ(Vec(map.original_w(), map.original_h()), Vec(65536, 3));
}

TEST_F(Tilemaps, errors_of_the_archive_s_files_name_the_archive_and_the_file) {
  EXPECT_TRUE(has_text(error_of([] { load("{"); }), "map.zip: error while parsing JSON data from \"tilemap.json\""));
  EXPECT_TRUE(has_text(error_of([] { patched(R"({"tilemap": {"tiles": {"a": {"file": "none.png"}}}})"); }),
                       "map.zip: none.png: "));
  // This file is in the archive but is no picture, so the error comes from reading the image and
  // not from a failed search.
  EXPECT_TRUE(has_text(error_of([] { patched(R"({"tilemap": {"tiles": {"a": {"file": "tilemap.json"}}}})"); }),
                       "map.zip: tilemap.json: "));
}

} // namespace
