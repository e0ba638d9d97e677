#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "core/resources.hpp"
#include "engine/graphic/animation/anim-io.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/contour.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/rotation.hpp"
#include "support/engine.hpp"
#include "util/error.hpp"

namespace {

class Animations : public testing::Test {
protected:
  /// Stores "a": an opaque 5 x 3 sprite whose pixels all differ.
  void SetUp() override {
    test::init_engine();
    Image colors(5, 3);
    for (int i = 0; i < colors.size(); ++i)
      colors[i] = static_cast<Pal8>(10 + i);
    sprite_store.push("a", std::make_shared<Sprite>(colors, Image(5, 3, mask_opaque)));
  }
};

/// Loads a file of one animation, "x".
const Anim& load_one(const Str& text) {
  read_anims({{"animations", {{"x", json::parse(text)}}}});
  return *anim_mgr->find_anim("x");
}

const Frame& load_frame(int directions, const Str& more_keys = R"("sprite offset": [-2, -1])") {
  const Str keys = R"("sprite path": "a", "directions": )" + std::to_string(directions) + ", " + more_keys;
  return *load_one(R"({"frames": {"0": {)" + keys + "}}}").frame(0);
}

const Anim& load_polygon(const Str& polygon) {
  return load_one(R"({"hitbox": {"polygons": {"0": )" + polygon + "}}}");
}

/// The direction drawn about the middle pixel of a square.
Image drawn(const Sprite_ctx& direction) {
  Image image(15, 15);
  const Vec pos = Vec(7, 7) + direction.offset;
  insert(image, *direction.sprite.lock(), Vec(std::round(pos.x), std::round(pos.y)));
  return image;
}

auto direction_at(const Frame& frame, real deg) {
  return frame.get_from_xfrag(deg) - frame.directs().data();
}

void expect_near(Vec actual, Vec expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

} // namespace

TEST_F(Animations, AnAngleSelectsTheNearestDirection) {
  const Frame& frame = load_frame(4);
  for (const auto& [deg, index] : {std::pair{0.f, 0}, {44.9f, 0}, {45.f, 1}, {314.9f, 3}, {315.f, 0}, {360.f, 0}})
    EXPECT_EQ(direction_at(frame, deg), index) << deg;
  for (const real deg : {-0.1f, 360.1f, std::nanf("")})
    EXPECT_THROW(frame.get_from_xfrag(deg), kvt::Error);
}

TEST_F(Animations, RoundingAtTheLastBorderStaysInRange) {
  for (int count = 1; count <= 64; ++count) {
    const Frame& frame = load_frame(count);
    real deg = 360 - 180.f / count - 0.001f;
    for (int i = 0; i < 100; ++i, deg = std::nextafter(deg, 360.f)) {
      const auto index = direction_at(frame, deg);
      ASSERT_TRUE(index == 0 || index == count - 1) << count << " directions at " << deg;
    }
  }
}

TEST_F(Animations, LaterQuartersAreExactTurnsAboutTheDrawingPosition) {
  const auto directs = load_frame(8, R"("sprite offset": [-1, -3])").directs();
  Strs names;
  for (const Sprite_ctx& direction : directs)
    names.push_back(direction.sprite.lock()->get_path());
  EXPECT_EQ(names, (Strs{"a.0", "a.1", "a.0.2", "a.1.2", "a.0.2.2", "a.1.2.3", "a.0.2.2.2", "a.1.2.3.4"}));
  for (unsigned quarter = 1; quarter < 4; ++quarter)
    EXPECT_EQ(drawn(directs[2 * quarter]), rotate_90(drawn(directs[0]), quarter)) << quarter;
}

TEST_F(Animations, OtherCountsAreTurnedSmoothlyAsTheFrameAsks) {
  const Frame& frame =
      load_frame(3, R"("cgp": "box", "ccf": "max", "rotate offset": [2, 1], "sprite offset": [-2, -1, 9])");
  Vec offset(-2, -1);
  const Sprite expected =
      rotate_smooth(*sprite_store.find("a"), offset, {2, 1}, Color_get_pattern::box, Color_compute::max, 240);
  EXPECT_EQ(frame.directs()[2].sprite.lock()->image, expected.image);
  EXPECT_EQ(frame.directs()[2].offset, offset);
  EXPECT_EQ(load_frame(1).get_from_xfrag(200)->sprite.lock(), sprite_store.find("a"));
}

TEST_F(Animations, AFrameWithoutASpriteYieldsNothing) {
  EXPECT_EQ(load_frame(0).get_from_xfrag(0), nullptr);
  EXPECT_EQ(load_one(R"({"frames": {"0": {"directions": 4, "sprite path": "none.png"}}})").frame(0)->get_from_xfrag(0),
            nullptr);
  const Frame& frame = load_frame(4);
  sprite_store.clear();
  EXPECT_EQ(frame.get_from_xfrag(0), nullptr);
}

TEST_F(Animations, ASourceFromOutsideTheStoreIsCopiedIntoIt) {
  Frame frame;
  frame.directions = 1;
  {
    const auto own = std::make_shared<Sprite>(2, 2);
    own->set_path("own");
    frame.source.sprite = own;
    frame.reinit_directions_by_source();
  }
  ASSERT_NE(frame.get_from_xfrag(0), nullptr);
  EXPECT_EQ(frame.get_from_xfrag(0)->sprite.lock()->get_path(), "own.copy");
}

TEST_F(Animations, FramesPlayInTheByteOrderOfTheirKeys) {
  const Anim& anim = load_one(R"({"frames": {"2": {"duration": 2}, "10": {"duration": 0.5, "rotate offset": []}}})");
  ASSERT_EQ(anim.frames().size(), 2u);
  EXPECT_EQ(anim.frame(0)->duration, 0.5f);
  EXPECT_EQ(anim.frame(1)->duration, 2);
  EXPECT_EQ(anim.frame(2), nullptr);
  EXPECT_EQ(anim.name(), "x");
  EXPECT_EQ(anim_mgr->find_anim("y"), nullptr);
}

TEST_F(Animations, EmptyNodesGiveNoFramesAndNoHitbox) {
  for (const char* text : {"7", R"({"frames": [], "hitbox": null})", R"({"frames": null, "hitbox": {"polygons": []}})",
                           R"({"hitbox": {"polygons": {"0": {"points": {"0": [0, 0]}}, "1": {}}}})"}) {
    const Anim& anim = load_one(text);
    EXPECT_TRUE(anim.frames().empty()) << text;
    EXPECT_EQ(anim.hitbox_at(0), nullptr) << text;
  }
}

TEST_F(Animations, AFaultyAnimationIsNamedInTheError) {
  for (const char* text : {
           R"({"frames": [{}]})",
           R"({"frames": {"0": 1}})",
           R"({"frames": {"0": {"directions": -1}}})",
           R"({"frames": {"0": {"directions": 4294967297}}})",
           R"({"frames": {"0": {"duration": "1"}}})",
           R"({"frames": {"0": {"ccf": "median"}}})",
           R"({"frames": {"0": {"rotate offset": [3]}}})",
           R"({"hitbox": 1})",
           R"({"hitbox": {"polygons": {"0": {"points": {"0": []}}}}})",
       }) {
    try {
      load_one(text);
      ADD_FAILURE() << text;
    } catch (const kvt::Error& error) {
      EXPECT_TRUE(error.message().starts_with("animation \"x\": ")) << error.what();
    }
  }
  EXPECT_THROW(read_anims(json::parse(R"({"animations": {"": {}}})")), kvt::Error);
}

TEST_F(Animations, SharedSourcesLoseNoSpriteAndReloadingDoesNotGrowTheStore) {
  const json anim = json::parse(R"({"frames": {
    "0": {"sprite path": "a", "directions": 8}, "1": {"sprite path": "a", "directions": 3},
    "2": {"sprite path": "a", "directions": 1}, "3": {"sprite path": "a", "directions": 1}}})");
  const auto load_all = [&] {
    read_anims({{"animations", {{"x", anim}, {"y", anim}}}});
    make_contour_anim("x", "x.light_mask");
    make_contour_anim("y", "y.light_mask");
    return sprite_store.size();
  };
  const std::size_t stored = load_all();
  EXPECT_EQ(load_all(), stored);
  for (const char* name : {"x", "y", "x.light_mask", "y.light_mask"})
    for (const Frame& frame : anim_mgr->find_anim(name)->frames()) {
      EXPECT_EQ(frame.directs().size(), frame.directions);
      for (const Sprite_ctx& direction : frame.directs())
        EXPECT_FALSE(direction.sprite.expired()) << name;
    }
}

TEST_F(Animations, AContourHugsTheShapeByItsEdgesOnly) {
  const Frame& frame = load_frame(4);
  const Anim* contour = make_contour_anim("x", "x.light_mask").get();
  const Sprite_ctx& direction = contour->frame(0)->directs()[0];
  EXPECT_EQ(direction.sprite.lock()->get_path(), "a.0.contour");

  Image expected(15, 15);
  for (int x = 5; x <= 9; ++x)
    expected(x, 5) = expected(x, 9) = pal8::white;
  for (int y = 6; y <= 8; ++y)
    expected(4, y) = expected(10, y) = pal8::white;
  EXPECT_EQ(drawn(direction), expected);

  EXPECT_EQ(frame.directs()[0].offset, Vec(-2, -1)) << "the source is left alone";
  EXPECT_EQ(make_contour_anim("x", "x.light_mask").get(), contour);
  EXPECT_THROW(make_contour_anim("y", "y.light_mask"), kvt::Error);
  EXPECT_THROW(make_contour_anim("x", ""), kvt::Error);
  EXPECT_TRUE(extract_contour({}).empty());
}

TEST_F(Animations, HitboxesAreTurnedAndGetABoundingCircle) {
  const Anim& anim =
      load_polygon(R"({"offset": [-10, 0], "points": {"0": [-10, -1], "1": [0, -1], "2": [0, 1], "3": [-10, 1]}})");
  expect_near(anim.hitbox_at(0)->center, {-15, 0});
  EXPECT_NEAR(anim.hitbox_at(0)->radius, std::sqrt(26), 1e-4);

  const Hitbox& turned = *anim.hitbox_at(90);
  expect_near(turned.center, {0, -15});
  expect_near(turned.polygons[0].offset, {0, -10});
  expect_near(turned.polygons[0].points[0], {1, -10});
  EXPECT_EQ(anim.base_hitbox()->polygons[0].offset, Vec(-10, 0));

  for (const auto& [deg, index] :
       {std::pair{2.8f, 0}, {2.8125f, 1}, {357.f, 63}, {358.f, 0}, {-90.f, 48}, {-362.8125f, 0}, {std::nanf(""), 0}})
    EXPECT_EQ(anim.hitbox_at(deg) - anim.hitbox_at(0), index) << deg;
}

TEST_F(Animations, APolygonWithoutCornersHasAPointForACircle) {
  const Hitbox& hitbox = *load_polygon(R"({"offset": [3, 4]})").hitbox_at(30);
  EXPECT_EQ(hitbox.center, Vec());
  EXPECT_EQ(hitbox.radius, 0);
}

TEST_F(Animations, EveryShippedFrameHasAllItsSprites) {
  load_anims();
  const json file = load_json_res("scripts/gameplay/animation.json");
  ASSERT_FALSE(file.at("animations").empty());
  for (const auto& entry : file.at("animations").items())
    for (const Frame& frame : anim_mgr->find_anim(entry.key())->frames()) {
      ASSERT_EQ(frame.directs().size(), frame.directions) << entry.key();
      for (const Sprite_ctx& direction : frame.directs())
        EXPECT_FALSE(direction.sprite.expired()) << entry.key();
    }
}
