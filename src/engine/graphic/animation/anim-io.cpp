/*
 * Builds the animation registry from JSON. `read_anims` installs a new `Anim_mgr` and then reads
 * the animations one by one, each with its hitbox and frames, registering each as soon as it is
 * complete. A frame builds its directions while it is read, so the sprites it names have to be in
 * `sprite_store` before that. Faults in the data surface as exceptions, which `read_anims` throws
 * again with the animation's name in front.
 */
#include "engine/graphic/animation/anim-io.hpp"

#include <algorithm>
#include <string_view>

#include "core/resources.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"

namespace {
/// A tenth of a degree apart: finer than any sprite can show.
constexpr int max_directions = 3600;

template <class T>
struct Named {
  std::string_view name;
  T value;
};

constexpr Named<Color_compute> reductions[] = {
    {"most common", Color_compute::most_common},
    {"max", Color_compute::max},
    {"min", Color_compute::min},
    {"average", Color_compute::average},
};
constexpr Named<Color_get_pattern> patterns[] = {{"cross", Color_get_pattern::cross}, {"box", Color_get_pattern::box}};

/// The value that the text under `key` names; the first of the table when there is no text.
template <class T, std::size_t N>
T read_named(const json& node, const char* key, const Named<T> (&table)[N]) {
  const Str name = node.value(key, Str{});
  if (name.empty())
    return table[0].value;
  // Matching is exact, so "Max" is refused where "max" is known.
  const auto found = std::ranges::find(table, name, &Named<T>::name);
  kvt::require(found != std::end(table), "unknown \"{}\": \"{}\"", key, name);
  return found->value;
}

/// The list under `key` of an object; absent, null and [] are empty lists.
const json::object_t& members(const json& node, const char* key) {
  // Static, because the function returns a reference that has to outlive the call.
  static const json::object_t none;
  const auto& object = node.get_ref<const json::object_t&>();
  const auto list = object.find(key);
  // `empty` is also true for null and [], which would fail the conversion to an object below. Any
  // other value that is not an object still throws there.
  if (list == object.end() || list->second.empty())
    return none;
  return list->second.get_ref<const json::object_t&>();
}

Vec to_vec(const std::vector<real>& numbers) {
  // Further numbers are ignored: [3, 4, 5] gives (3, 4), while [3] throws.
  kvt::require(numbers.size() >= 2, "a point needs two numbers");
  return {numbers[0], numbers[1]};
}

Vec read_frame_offset(const json& node, const char* key) {
  const auto numbers = node.value(key, std::vector<real>{});
  // Here [] means no offset; the offset of a polygon goes straight to `to_vec`, which refuses [].
  return numbers.empty() ? Vec{} : to_vec(numbers);
}

std::size_t read_directions(const json& node) {
  // Read as a signed number, so that -1 is refused here and does not become a huge count in the
  // cast.
  const int count = json_value(node, "directions", 0);
  kvt::require(count >= 0 && count <= max_directions, "\"directions\" is {}, but must be 0 to {}", count,
               max_directions);
  return static_cast<std::size_t>(count);
}

Frame read_frame(const json& node) {
  Frame frame;
  frame.duration = json_value<real>(node, "duration", 0);
  frame.directions = read_directions(node);
  frame.ccf = read_named(node, "ccf", reductions);
  frame.cgp = read_named(node, "cgp", patterns);
  frame.rotate_offset = read_frame_offset(node, "rotate offset");
  if (const Str path = node.value("sprite path", Str{}); !path.empty())
    frame.source.sprite = sprite_store.find(path);
  frame.source.offset = read_frame_offset(node, "sprite offset");
  // Has to come last, because it builds the directions from the fields set above.
  frame.reinit_directions_by_source();
  return frame;
}

Polygon read_polygon(const json& node) {
  Polygon polygon{.offset = to_vec(node.value("offset", std::vector<real>{0, 0}))};
  for (const auto& [key, point] : members(node, "points"))
    polygon.points.push_back(to_vec(point.get<std::vector<real>>()));
  return polygon;
}

bool is_all_zero(const Polygon& polygon) {
  return polygon.offset == Vec{} && std::ranges::all_of(polygon.points, [](Vec point) { return point == Vec{}; });
}

void read_hitbox(Anim& anim, const json& node) {
  if (node.empty())
    return;
  Hitbox base;
  for (const auto& [key, polygon] : members(node, "polygons"))
    base.polygons.push_back(read_polygon(polygon));
  // A hitbox without polygons passes this test as well, so it is dropped like one whose numbers
  // are all zero, and `hitbox_at` gives null for the animation.
  if (!std::ranges::all_of(base.polygons, is_all_zero))
    anim.set_hitbox(std::move(base));
}

Shared<Anim> read_anim(const json& node) {
  auto anim = std::make_shared<Anim>();
  // A value such as null still yields an animation, with no frames and no hitbox, that is
  // registered under its name.
  if (!node.is_object())
    return anim;
  if (node.contains("hitbox"))
    read_hitbox(*anim, node["hitbox"]);
  for (const auto& [key, frame] : members(node, "frames"))
    anim->add_frame(read_frame(frame));
  return anim;
}
} // namespace

void load_anims() {
  read_anims(load_json_res("scripts/gameplay/animation.json"));
}

void read_anims(const json& root) {
  log_debug("read all anims...");
  anim_mgr = std::make_unique<Anim_mgr>();
  // Comes before the loop, because reading the frames stores new generated sprites.
  release_generated_names();
  for (const auto& [name, node] : members(root, "animations")) {
    // An empty name is caught here too, since `add_anim` throws for it. A fault in the
    // "animations" list itself lies outside and carries no name.
    try {
      anim_mgr->add_anim(name, read_anim(node));
    } catch (const kvt::Error& error) {
      kvt::fail("animation \"{}\": {}", name, error.message());
    } catch (const json::exception& error) {
      kvt::fail("animation \"{}\": {}", name, error.what());
    }
  }
}
