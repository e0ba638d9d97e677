/*
 * Maps names to functions that make background patterns. The built-in table is copied into a map
 * on the first use of any public function; later registrations go into the same map and may
 * replace built-in ones. Lookups, listing and random choice all read that map, so a registered
 * pattern is treated like a built-in one. Nothing here removes an entry, so the map always has at
 * least the built-in names, and the random choice relies on that.
 */
#include "game/bgp/registry.hpp"

#include <map>

#include "game/bgp/asci-worms.hpp"
#include "game/bgp/legacy/bands.hpp"
#include "game/bgp/legacy/bits.hpp"
#include "game/bgp/legacy/circles.hpp"
#include "game/bgp/legacy/clocks.hpp"
#include "game/bgp/legacy/clouds.hpp"
#include "game/bgp/legacy/colonies.hpp"
#include "game/bgp/legacy/curves.hpp"
#include "game/bgp/legacy/deep-lines.hpp"
#include "game/bgp/legacy/distance-fields.hpp"
#include "game/bgp/legacy/fading-grids.hpp"
#include "game/bgp/legacy/feedback.hpp"
#include "game/bgp/legacy/graph.hpp"
#include "game/bgp/legacy/labyrinths.hpp"
#include "game/bgp/legacy/lattices.hpp"
#include "game/bgp/legacy/letters.hpp"
#include "game/bgp/legacy/lines.hpp"
#include "game/bgp/legacy/liquids.hpp"
#include "game/bgp/legacy/moire.hpp"
#include "game/bgp/legacy/mosaics.hpp"
#include "game/bgp/legacy/nano-columns.hpp"
#include "game/bgp/legacy/number-tables.hpp"
#include "game/bgp/legacy/physics.hpp"
#include "game/bgp/legacy/pictures.hpp"
#include "game/bgp/legacy/rectangles.hpp"
#include "game/bgp/legacy/ripples.hpp"
#include "game/bgp/legacy/surfaces.hpp"
#include "game/bgp/legacy/wall-of-text.hpp"
#include "game/bgp/legacy/washes.hpp"
#include "game/bgp/plain.hpp"
#include "game/bgp/repeated-circles.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace bgp {
namespace {

// A row of the built-in table. A plain function pointer lets the table be constexpr, which
// std::function would not; it is turned into a Maker when the row is added to the map.
struct Entry {
  const char* name;
  Shared<Bgp> (*maker)();
};

// Gives every pattern class a maker of the same signature. The new object is returned as a pointer
// to its base, so Pattern must derive from Bgp and be constructible without arguments.
template <class Pattern>
Shared<Bgp> from_class() {
  return std::make_shared<Pattern>();
}

// The drawing function is a template argument, so each one gives a Bgp_wrapper type of its own and
// a maker that needs no captured data. The objects are new on every call, but static data inside
// the drawing function is shared by all of them, such as the stamps of bgp_wall_of_text.
template <Pattern_function draw_frame>
constexpr auto from_function = from_class<Bgp_wrapper<draw_frame>>;

/// A class is listed as `{"Name", from_class<Name>}`, a function as `{"bgp_name", from_function<bgp_name>}`.
constexpr Entry built_in_patterns[] = {
    {"bgp_bit_1", from_function<bgp_bit_1>},
    {"bgp_bit_2", from_function<bgp_bit_2>},
    {"bgp_circles", from_function<bgp_circles>},
    {"bgp_circles_2", from_function<bgp_circles_2>},
    {"bgp_deep_circles", from_function<bgp_deep_circles>},
    {"bgp_deep_circles_red", from_function<bgp_deep_circles_red>},
    {"bgp_striped_spheres", from_function<bgp_striped_spheres>},
    {"bgp_bounding_circles", from_function<bgp_bounding_circles>},
    {"bgp_bounding_repeated_circles", from_function<bgp_bounding_repeated_circles>},
    {"bgp_red_circle_black", from_function<bgp_red_circle_black>},
    {"bgp_red_circle_white", from_function<bgp_red_circle_white>},
    {"bgp_clock", from_function<bgp_clock>},
    {"bgp_clock_24", from_function<bgp_clock_24>},
    {"bgp_red_circles_1", from_function<bgp_red_circles_1>},
    {"bgp_red_circles_2", from_function<bgp_red_circles_2>},
    {"bgp_glsl_spheres", from_function<bgp_glsl_spheres>},
    {"bgp_fading_grid", from_function<bgp_fading_grid>},
    {"bgp_fading_grid_dithered", from_function<bgp_fading_grid_dithered>},
    {"bgp_fading_grid_red", from_function<bgp_fading_grid_red>},
    {"bgp_fading_grid_red_small", from_function<bgp_fading_grid_red_small>},
    {"bgp_copy_1", from_function<bgp_copy_1>},
    {"bgp_copy_2", from_function<bgp_copy_2>},
    {"bgp_copy_3", from_function<bgp_copy_3>},
    {"bgp_copy_4", from_function<bgp_copy_4>},
    {"bgp_zoom_dst", from_function<bgp_zoom_dst>},
    {"bgp_graph", from_function<bgp_graph>},
    {"bgp_labyrinth_1", from_function<bgp_labyrinth_1>},
    {"bgp_labyrinth_2", from_function<bgp_labyrinth_2>},
    {"bgp_kvt_text_lines", from_function<bgp_kvt_text_lines>},
    {"bgp_unicode", from_function<bgp_unicode>},
    {"bgp_unicode_red", from_function<bgp_unicode_red>},
    {"bgp_circle_with_text", from_function<bgp_circle_with_text>},
    {"bgp_pixel_font", from_function<bgp_pixel_font>},
    {"bgp_circles_moire", from_function<bgp_circles_moire>},
    {"bgp_circles_moire_2", from_function<bgp_circles_moire_2>},
    {"bgp_rotating_moire", from_function<bgp_rotating_moire>},
    {"bgp_rotating_moire_more_lines", from_function<bgp_rotating_moire_more_lines>},
    {"bgp_rotating_moire_rotated", from_function<bgp_rotating_moire_rotated>},
    {"bgp_rotating_moire_triple", from_function<bgp_rotating_moire_triple>},
    {"bgp_moire_lines", from_function<bgp_moire_lines>},
    {"bgp_tiles_1", from_function<bgp_tiles_1>},
    {"bgp_tiles_2", from_function<bgp_tiles_2>},
    {"bgp_tiles_3", from_function<bgp_tiles_3>},
    {"bgp_tiles_4", from_function<bgp_tiles_4>},
    {"bgp_tile_corruption", from_function<bgp_tile_corruption>},
    {"bgp_numbers", from_function<bgp_numbers>},
    {"bgp_numbers_alpha", from_function<bgp_numbers_alpha>},
    {"bgp_ipv4", from_function<bgp_ipv4>},
    {"bgp_ipv4_2", from_function<bgp_ipv4_2>},
    {"bgp_self_code", from_function<bgp_self_code>},
    {"bgp_self_code_2", from_function<bgp_self_code_2>},
    {"bgp_skyline", from_function<bgp_skyline>},
    {"bgp_repeated_rectangles", from_function<bgp_repeated_rectangles>},
    {"bgp_pinterest_1", from_function<bgp_pinterest_1>},
    {"bgp_wall_of_text", from_function<bgp_wall_of_text>},
    {"bgp_random_lines_1", from_function<bgp_random_lines_1>},
    {"bgp_random_lines_2", from_function<bgp_random_lines_2>},
    {"bgp_rotated_lines", from_function<bgp_rotated_lines>},
    {"bgp_deep_lines", from_function<bgp_deep_lines>},
    {"bgp_deep_lines_2", from_function<bgp_deep_lines_2>},
    {"bgp_deep_lines_3", from_function<bgp_deep_lines_3>},
    {"bgp_deep_lines_red", from_function<bgp_deep_lines_red>},
    {"bgp_deep_lines_red_2", from_function<bgp_deep_lines_red_2>},
    {"bgp_deep_lines_red_3", from_function<bgp_deep_lines_red_3>},
    {"bgp_line_waves", from_function<bgp_line_waves>},
    {"bgp_rain_waves", from_function<bgp_rain_waves>},
    {"bgp_fast_lines", from_function<bgp_fast_lines>},
    {"bgp_fast_lines_red", from_function<bgp_fast_lines_red>},
    {"bgp_dither_wave", from_function<bgp_dither_wave>},
    {"bgp_dither_wave_2", from_function<bgp_dither_wave_2>},
    {"bgp_epilepsy", from_function<bgp_epilepsy>},
    {"bgp_red_gradient", from_function<bgp_red_gradient>},
    {"bgp_red_gradient_2", from_function<bgp_red_gradient_2>},
    {"bgp_spline", from_function<bgp_spline>},
    {"bgp_spline_zoom", from_function<bgp_spline_zoom>},
    {"bgp_bounding_lines", from_function<bgp_bounding_lines>},
    {"bgp_trajectory", from_function<bgp_trajectory>},
    {"bgp_3d_atomar_cube", from_function<bgp_3d_atomar_cube>},
    {"bgp_3d_flat_stars", from_function<bgp_3d_flat_stars>},
    {"bgp_3d_terrain", from_function<bgp_3d_terrain>},
    {"bgp_3d_terrain_ps1", from_function<bgp_3d_terrain_ps1>},
    {"bgp_3d_waves", from_function<bgp_3d_waves>},
    {"bgp_3d_rain_waves", from_function<bgp_3d_rain_waves>},
    {"bgp_noise", from_function<bgp_noise>},
    {"bgp_perlin_noise", from_function<bgp_perlin_noise>},
    {"bgp_3d_sky", from_function<bgp_3d_sky>},
    {"bgp_liquid", from_function<bgp_liquid>},
    {"bgp_liquid_gray", from_function<bgp_liquid_gray>},
    {"bgp_nano_columns", from_function<bgp_nano_columns>},
    {"bgp_rand_cellular_simul", from_function<bgp_rand_cellular_simul>},
    {"bgp_rand_cellular_simul_x2", from_function<bgp_rand_cellular_simul_x2>},
    {"bgp_rand_cellular_simul_x4", from_function<bgp_rand_cellular_simul_x4>},
    {"bgp_physics_1", from_function<bgp_physics_1>},
    {"bgp_physics_2", from_function<bgp_physics_2>},
    {"Simple_color", from_class<Simple_color>},
    {"Empty", from_class<Empty>},
    {"Repeated_circles_0", from_class<Repeated_circles_0>},
    {"Repeated_circles_1", from_class<Repeated_circles_1>},
    {"Asci_worms", from_class<Asci_worms>},
    {"Asci_worms_2", from_class<Asci_worms_2>},
    {"Asci_worms_3", from_class<Asci_worms_3>},
};

using Makers = std::map<Str, Maker>;

// Assignment through the index operator makes a missing entry or overwrites the present one. If
// two rows of the table had the same name, the later one would win without an error. The message
// is logged in both cases, and once for each built-in pattern when the map is first filled.
void add(Makers& makers, const Str& name, Maker maker) {
  makers[name] = std::move(maker);
  log_debug("Добавлен фоновой узор \"{}\"", name);
}

// Hands out the one map, for reading and for changes. As a function static it exists before its
// first user gets it, even if that user runs during the start of the program, when a global map in
// this place might not be constructed yet.
Makers& get_makers() {
  static Makers makers = [] {
    Makers built_in;
    // This fills a local map through add and not through registrate, which would call get_makers
    // again while its static is still being initialised.
    for (const Entry& entry : built_in_patterns)
      add(built_in, entry.name, entry.maker);
    return built_in;
  }();
  return makers;
}

} // namespace

// The built-in patterns are in the map before the new one is added, so a registration under a
// built-in name wins however early it comes. Patterns that were made earlier are not touched; only
// later calls of make see the new maker. The maker is stored without being called, and an empty
// std::function would throw std::bad_function_call only when the pattern is made.
void registrate(const Str& name, Maker maker) {
  add(get_makers(), name, std::move(maker));
}

// Copies the names, so the caller can register patterns while going through the list. The order is
// that of the map's keys and does not depend on when a name was added.
Strs get_list() {
  Strs names;
  for (const auto& entry : get_makers())
    names.push_back(entry.first);
  return names;
}

// Draws from a fresh copy of the list, so names registered since the last call can be picked too.
// The upper bound handed to the generator is the last index, size - 1; with an empty list that
// would wrap around, but the built-in table rules this out.
Str rnd_name() {
  const Strs names = get_list();
  // A single name needs no random number, and leaves the generator as it was.
  return names.size() == 1 ? names.front() : names[rand_fast(static_cast<unsigned>(names.size() - 1))];
}

// Looks the name up exactly as written, with no change of case. A known name takes no random
// number here, though the pattern itself may: Simple_color picks its grey in the constructor. An
// unknown name goes through rnd_name as well, which moves the generator on.
Shared<Bgp> make(const Str& name) {
  const Makers& makers = get_makers();
  if (const auto entry = makers.find(name); entry != makers.end())
    return entry->second();

  log_error("не удалось найти фон с именем \"{}\", будет выбран случайный фон", name);
  // The name comes from the keys of this same map, so `at` finds it.
  return makers.at(rnd_name())();
}

} // namespace bgp
