/*
 * Makes the rows of the graphics menus, most of them tied to a program-wide setting that the row
 * shows and changes. Three helpers carry the work: `make_switch` for flags, `make_number` for
 * values with limits and `make_mode_list` for enumerations. A setting that needs more than a plain
 * store brings its own setter. The remaining rows open a scene or run an action, among them the
 * reset, which also saves and closes.
 */
#include "game/scene/graphic-items.hpp"

#include <algorithm>

#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/timing.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "game/menu/item/bool-item.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/menu/item/number-item.hpp"
#include "game/menu/item/text-item.hpp"
#include "game/scene/flow-items.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/scene/scene-gamma.hpp"
#include "game/scene/scene-mgr.hpp"
#include "game/scene/scene-palette-select.hpp"
#include "settings/graphic-presets.hpp"
#include "util/math.hpp"

namespace graphic_items {
namespace {

// The name `vsync` becomes `graphic_menu.vsync`, which has to match a key of the translations.
Str title_key(const Str& name) {
  return "graphic_menu." + name;
}

// The name `vsync` becomes `graphic_menu.description.vsync`, so one short name serves both texts
// of a row.
Str description_key(const Str& name) {
  return "graphic_menu.description." + name;
}

// `flag` goes on by reference and the row outlives this call, so it has to be a long-lived object;
// the callers pass program-wide settings.
Shared<Menu_item> make_switch(const Str& name, bool& flag, Menu_bool_item::Setter set = {}) {
  return make_switch_item(title_key(name), description_key(name), flag, std::move(set));
}

// Both ends are allowed values. `min` must not exceed `max`, as `std::clamp` requires.
template <class Number>
struct Range {
  Number min, max, step;
};

// Builds a number row around a getter and a setter, so the setting may have another type than the
// one the row counts in.
template <class Number, class Getter, class Setter>
Shared<Menu_item> make_number(const Str& name, Range<Number> range, Getter get, Setter set) {
  // The item is given the step but not the limits, so they are kept here: for a range of 10 to
  // 3000 in steps of 10, 3010 is stored as 3000 and 0 as 10. `range` and `set` are copied, because
  // the row outlives this call.
  const auto set_clamped = [range, set](Number value) { set(std::clamp(value, range.min, range.max)); };
  // The texts are looked up once, when the row is made; a row that already exists keeps its
  // language.
  const utf32 title = get_locale_str(title_key(name));
  return std::make_shared<Menu_number_item<Number>>(title, get, set_clamped, range.step,
                                                    get_locale_str(description_key(name)));
}

/// The translation keys of one value of a mode.
struct Choice {
  // Plain pointers without ownership; the callers pass string literals, which live as long as the
  // program.
  const char* name;
  const char* description;
};

/// A list over an enumeration, whose `choices` stand in the order of its values. With `set`, changes go through that
/// in place of a plain store.
template <class Mode>
Shared<Menu_item> make_mode_list(const Str& title, Mode& mode, std::initializer_list<Choice> choices,
                                 void (*set)(Mode) = nullptr) {
  Menu_list_item::Items items;
  for (const Choice& choice : choices) {
    // The value is the number of choices added so far: the first stands for 0, the third for 2. A
    // choice left out or moved would shift the values of those after it. `mode` is held by
    // reference and must outlive the row, while `value` is a copy of its own for each choice.
    const auto apply = [&mode, set, value = static_cast<Mode>(items.size())] {
      if (set)
        set(value);
      else
        mode = value;
    };
    items.push_back(make_choice(choice.name, choice.description, apply));
  }
  // The index is read from the setting whenever the row asks for it, so a change made elsewhere
  // shows too. The setting's value must lie below the number of choices.
  return std::make_shared<Menu_list_item>(get_locale_str(title), std::move(items),
                                          [&mode] { return static_cast<std::size_t>(mode); });
}

// Changes three settings in one go and leaves the menu open, unlike `reset_and_close`.
void apply_epilepsy_settings() {
  kvt::load_palette("graphic/images/palettes/zebura.png");
  kvt::set_resize_mode(Resize_mode::full);
  graphic::set_disable_frame_limit(true);
}

// The settings come first and the saving last, so the defaults are what gets written. The preset
// is applied after the single settings, so it wins wherever both touch the same one.
void reset_and_close() {
  kvt::load_palette(graphic::default_palette_file);
  test_image_path = default_test_image_path;
  kvt::set_resize_mode(graphic::default_resize_mode);
  kvt::set_gamma(1);
  graphic::show_fps = false;
  graphic::epges.clear();
  set_default_graphic_preset();
  close_scene_and_save();
}

} // namespace

// The title lies outside the `graphic_menu.` group and is given as a full key; only the
// description goes through the helper.
Shared<Menu_item> get_palette_item() {
  return make_action_item("palette_select.title", description_key("palette_select"), open_scene<Scene_palette_select>);
}

Shared<Menu_item> get_epge_item() {
  return make_action_item("epge.title", "epge.desc", open_scene<Scene_epge>);
}

// Uses the form without a description, so only a title key is needed.
Shared<Menu_item> get_gamma_item() {
  return make_action_item("graphic_menu.gamma.title", open_scene<Scene_gamma>);
}

Shared<Menu_item> get_fullscreen_item() {
  return make_switch("fullscreen", graphic::fullscreen, [](bool enable) { kvt::set_fullscreen(enable); });
}

Shared<Menu_item> get_resize_type_item() {
  // The type is spelled out because a lambda cannot be matched against `void (*)(Mode)` while
  // `Mode` is still being deduced. The lambda must stay without captures, or it would not convert
  // to a function pointer. The choices follow `Resize_mode`, beginning with the one for 0.
  return make_mode_list<Resize_mode>(
      "graphic_menu.resize_type.name", graphic::resize_mode,
      {
          {"graphic_menu.resize_type.one_to_one", "graphic_menu.description.resize_type.one_to_one"},
          {"graphic_menu.resize_type.x_only", "graphic_menu.description.resize_type.x_only"},
          {"graphic_menu.resize_type.y_only", "graphic_menu.description.resize_type.y_only"},
          {"graphic_menu.resize_type.full", "graphic_menu.description.resize_type.full"},
      },
      [](Resize_mode mode) { kvt::set_resize_mode(mode); });
}

Shared<Menu_item> get_show_fps_item() {
  // These keys end in `.title` and `.desc`, which the name helpers do not build, so the row is
  // made without `make_switch`.
  return make_switch_item("graphic_menu.show_fps.title", "graphic_menu.show_fps.desc", graphic::show_fps);
}

Shared<Menu_item> get_draw_border_item() {
  return make_switch("draw_border", graphic::draw_border);
}

Shared<Menu_item> get_mouse_cursour_item() {
  return make_switch("show_mouse_cursour", graphic::show_mouse_cursor,
                     [](bool show) { kvt::set_mouse_cursor_mode(show); });
}

Shared<Menu_item> get_double_buffering_item() {
  return make_switch("double_buffering", graphic::double_buffering,
                     [](bool enable) { kvt::set_double_buffering(enable); });
}

Shared<Menu_item> get_vsync_item() {
  return make_switch("vsync", graphic::vsync, graphic::set_vsync);
}

Shared<Menu_item> get_frame_limit_item() {
  const auto get = [] { return graphic::target_fps; };
  // The lower limit keeps the target above zero, whatever number the row asks for.
  return make_number<int>("frame_limit", {.min = 10, .max = 3000, .step = 10}, get, graphic::set_target_fps);
}

Shared<Menu_item> get_disable_frame_limit_item() {
  return make_switch("disable_frame_limit", graphic::disable_frame_limit, graphic::set_disable_frame_limit);
}

Shared<Menu_item> get_wait_frame_item() {
  // The player's choice, not `wait_frame` itself: that is held off while drawing lags, and could not be switched off.
  return make_switch("wait_frame", graphic::wait_frame_bak, graphic::set_wait_frame);
}

Shared<Menu_item> get_cpu_safe_item() {
  return make_switch("cpu_safe", graphic::cpu_safe);
}

Shared<Menu_item> get_auto_frame_skip_item() {
  return make_switch("auto_frame_skip", graphic::auto_frame_skip);
}

Shared<Menu_item> get_frame_skip_item() {
  // A stored count too large for `int` is shown as the largest `int` instead of wrapping. On the
  // way back the clamp runs before `set`: one step down from 0 asks for -1 and stores 0.
  const auto get = [] { return saturate_cast<int>(graphic::frame_skip); };
  const auto set = [](int frames) { graphic::frame_skip = frames; };
  return make_number<int>("frame_skip", {.min = 0, .max = 30, .step = 1}, get, set);
}

Shared<Menu_item> get_blink_particles_item() {
  return make_switch("blink_particles", graphic::blink_particles);
}

Shared<Menu_item> get_blur_item() {
  // Without a setter a choice is simply stored, as its place in the list: auto is 0, low 1, high
  // 2.
  return make_mode_list("graphic_menu.blur_mode.title", graphic::blur_mode,
                        {
                            {"common.auto", "graphic_menu.blur_mode.autoopt_desc"},
                            {"common.low", "graphic_menu.blur_mode.low_desc"},
                            {"common.high", "graphic_menu.blur_mode.high_desc"},
                        });
}

Shared<Menu_item> get_motion_blur_item() {
  // Auto leads the list, so off is stored as 1 and not as 0, and on as 2.
  return make_mode_list("graphic_menu.motion_blur_mode.title", graphic::motion_blur_mode,
                        {
                            {"common.auto", "graphic_menu.motion_blur_mode.autoopt_desc"},
                            {"common.off", "graphic_menu.motion_blur_mode.disabled_desc"},
                            {"common.on", "graphic_menu.motion_blur_mode.enabled_desc"},
                        });
}

Shared<Menu_item> get_motion_blur_spacing_item() {
  // The row counts in `double` while the setting is a `real`. Counted from 0.5, the 30 steps of
  // 0.25 up to 8 are exact in binary, so converting back and forth does not make the value drift.
  const auto get = [] { return double{graphic::motion_blur_quality_mul}; };
  const auto set = [](double pixels) { graphic::motion_blur_quality_mul = static_cast<real>(pixels); };
  return make_number<double>("motion_blur_quality_mul", {.min = 0.5, .max = 8, .step = 0.25}, get, set);
}

Shared<Menu_item> get_light_quality_item() {
  // Four values, from 0 for disabled to 3 for high, and a choice only stores one. `build_world`
  // reads the setting when a game is built and makes the light spot cache for medium.
  return make_mode_list("graphic_menu.light_quality.title", graphic::light_quality,
                        {
                            {"graphic_menu.light_quality.disabled.title", "graphic_menu.light_quality.disabled.desc"},
                            {"graphic_menu.light_quality.low.title", "graphic_menu.light_quality.low.desc"},
                            {"graphic_menu.light_quality.medium.title", "graphic_menu.light_quality.medium.desc"},
                            {"graphic_menu.light_quality.high.title", "graphic_menu.light_quality.high.desc"},
                        });
}

Shared<Menu_item> get_heat_distort_mode_item() {
  // The same order as for motion blur: auto is 0, off 1, on 2.
  return make_mode_list("graphic_menu.heat_distort_mode.title", graphic::heat_distort_mode,
                        {
                            {"common.auto", "graphic_menu.heat_distort_mode.autoopts_desc"},
                            {"common.off", "graphic_menu.heat_distort_mode.disabled_desc"},
                            {"common.on", "graphic_menu.heat_distort_mode.enabled_desc"},
                        });
}

Shared<Menu_item> get_motion_interp_item() {
  return make_switch_item("graphic_menu.enable_motion_interp.title", "graphic_menu.enable_motion_interp.desc",
                          graphic::enable_motion_interp);
}

Shared<Menu_item> get_epilepsy_item() {
  // An action and not a switch, so the row shows no state and choosing it again does not undo it.
  // The reset row puts the palette and the resize mode back.
  return make_action_item(title_key("epilepsy"), description_key("epilepsy"), apply_epilepsy_settings);
}

Shared<Menu_item> get_reset_item() {
  // A text item answers left and right as it does enable, so any of the three resets, saves and
  // closes at once.
  return make_action_item("common.reset", reset_and_close);
}

} // namespace graphic_items
