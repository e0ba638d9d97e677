#include "settings/settings.hpp"

#include <array>
#include <optional>

#include "core/config.hpp"
#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/paths.hpp"
#include "core/timing.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "settings/nickname.hpp"
#include "util/file/file-io.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"

namespace {

/// How far start-up has got with the file, which decides what a save may overwrite.
enum class Progress {
  early,   ///< no read with the host's hooks yet: some variables still hold defaults, not the player's choices
  refused, ///< start-up stopped at the file, which is the player's to mend
  applied,
};

Progress progress = Progress::early;

/// The file's canvas size. The canvas is made once, so a later value only counts from the next start.
std::optional<std::array<int, 2>> stored_canvas_size;

/// Moves members of a section into their variables.
struct Reader {
  const json& section;

  template <class T>
  void operator()(const Str& key, T& variable) const {
    variable = json_value(section, key, variable);
  }

  void operator()(const Str& key, std::atomic<bool>& variable) const {
    variable = json_value(section, key, variable.load());
  }
};

/// Moves variables into their members of a section.
struct Writer {
  json& section;

  template <class T>
  void operator()(const Str& key, const T& variable) const {
    section[key] = variable;
  }

  void operator()(const Str& key, const std::atomic<bool>& variable) const { section[key] = variable.load(); }
};

// The keys that are plain copies of a variable, listed once for reading and for writing.

void root_keys(const auto& key) {
  key("first_start", first_start);
  key("enable_replay", enable_replay);
  key("need_tutorial", need_tutorial);
}

void debug_keys(const auto& key) {
  key("empty_level_first", empty_level_first);
  key("start_script", kvt::start_script);
}

void path_keys(const auto& key) {
  key("screenshots", kvt::screenshots_dir);
  key("resources", kvt::archive_file_name);
  key("os_resources_dir", kvt::os_resources_dir);
  key("replays_dir", kvt::replays_dir);
}

// The plain keys of "graphic" come in three runs, as the file is read in one order and other keys stand between.

void window_keys(const auto& key) {
  key("enable_motion_interp", graphic::enable_motion_interp);
  key("fullscren", graphic::fullscreen);
  key("draw_border", graphic::draw_border);
  key("show_mouse_cursour", graphic::show_mouse_cursor);
}

void quality_keys(const auto& key) {
  key("light_quality", graphic::light_quality);
  key("motion_blur_mode", graphic::motion_blur_mode);
  key("blur_mode", graphic::blur_mode);
  key("motion_blur_quality_mul", graphic::motion_blur_quality_mul);
  key("blink_particles", graphic::blink_particles);
  key("max_motion_blur_quality_reduct", graphic::max_motion_blur_quality_reduct);
  key("start_focused", graphic::start_focused);
}

void display_keys(const auto& key) {
  key("show_fps", graphic::show_fps);
  key("heat_distort_mode", graphic::heat_distort_mode);
  key("test_image_path", test_image_path);
}

void pacing_keys(const auto& key) {
  key("cpu_safe", graphic::cpu_safe);
  key("autoopt_timeout_max", graphic::autoopt_timeout_max);
}

void stream_keys(const auto& key) {
  key("terminal", kvt::log_config.stream_terminal);
  key("info", kvt::log_config.stream_info);
  key("warning", kvt::log_config.stream_warning);
  key("debug", kvt::log_config.stream_debug);
  key("error", kvt::log_config.stream_error);
}

void game_keys(const auto& key) {
  key("rnd_pal_after_death", rnd_pal_after_death);
  key("collider_autoopt", collider_autoopt);
  key("hud", hud_name);
  key("priority", priority);
  key("menu_bgp", menu_bgp);
  key("autoswith_bgp", autoswith_bgp);
}

constexpr std::array<std::pair<const char*, kvt::keycode>, 12> input_keys{{
    {"enable", kvt::keycode::enable},
    {"escape", kvt::keycode::escape},
    {"bomb", kvt::keycode::bomb},
    {"shoot", kvt::keycode::shoot},
    {"focus", kvt::keycode::focus},
    {"mode", kvt::keycode::mode},
    {"up", kvt::keycode::up},
    {"down", kvt::keycode::down},
    {"left", kvt::keycode::left},
    {"right", kvt::keycode::right},
    {"screenshot", kvt::keycode::screenshot},
    {"fulscrn", kvt::keycode::fullscreen},
}};

int bound_scancode(kvt::keycode key) {
  const Key_info* info = find_key_info(key);
  return info ? info->scancode : -1;
}

void node_check(const json& node) {
  if (node.empty())
    log_warning("не удалось загрузить конфиг. Будут загружены значения по умолчанию");
}

void load_config_path(const json& section) {
  path_keys(Reader{section});
  make_dir_if_not_exist(kvt::cur_dir + kvt::screenshots_dir, R"("path"."screenshots")");
  make_dir_if_not_exist(kvt::cur_dir + kvt::replays_dir, R"("path"."replays_dir")");
}

void load_canvas_size(const json& section) {
  const json* size = json_find(section, "canvas_size");
  if (!size)
    return;
  stored_canvas_size = {json_as<int>(size->at(0)), json_as<int>(size->at(1))};
  if (!graphic::canvas) {
    graphic::canvas_w = stored_canvas_size->front();
    graphic::canvas_h = stored_canvas_size->back();
  }
}

void load_config_sync(const json& section) {
  node_check(section);
  graphic::set_vsync(json_value(section, "vsync", graphic::vsync));
  graphic::set_wait_frame(json_value(section, "wait_frame", graphic::wait_frame_bak));
  Reader{section}("disable_frame_limit", graphic::disable_frame_limit);
  if (graphic::disable_frame_limit)
    graphic::set_vsync(false);
  graphic::set_target_fps(json_value(section, "target_fps", graphic::monitor_rate));
  pacing_keys(Reader{section});
}

void load_config_graphic(const json& section) {
  const Reader read{section};
  node_check(section);
  load_canvas_size(section);
  window_keys(read);
  graphic::resize_mode = json_value(section, "resize_mode", graphic::default_resize_mode);
  quality_keys(read);
  if (kvt::load_palette)
    kvt::load_palette(json_value(section, "palette", graphic::palette_file));
  // Read as an int, so that the loop's frame_skip + 1 cannot wrap to 0.
  graphic::frame_skip = std::max(json_value(section, "frame_skip", saturate_cast<int>(graphic::frame_skip)), 0);
  read("auto_frame_skip", graphic::auto_frame_skip);
  if (kvt::set_gamma)
    kvt::set_gamma(json_value(section, "gamma", graphic::gamma));
  display_keys(read);
  load_config_sync(json_get_node(section, "sync"));
  load_epges(json_get_node(section, "epge"));
}

void load_config_log(const json& section) {
  Reader{section}("file_name", kvt::log_file_name);
  kvt::reopen_log_file(kvt::cur_dir + kvt::log_file_name);
  stream_keys(Reader{json_get_node(section, "streams")});
}

void load_config_game(const json& section) {
  node_check(section);
  game_keys(Reader{section});
  if (priority != Priority::normal)
    set_priority(priority);
  try {
    Reader{section}("locale", kvt::locale_path);
    load_locale(kvt::locale_path);
  } catch (...) {
    log_error("не удалось загрузить файл локализации \"{}\"", kvt::locale_path);
  }
}

void load_config_input(const json& section) {
  node_check(section);
  if (!kvt::rebind_key)
    return;
  for (const auto& [name, key] : input_keys)
    kvt::rebind_key(key, json_value(section, name, bound_scancode(key)));
}

void apply_config(const json& config) {
  first_start = true; // a file without the key is a new one
  root_keys(Reader{config});
  debug_keys(Reader{json_get_node(config, "debug")});
  load_config_path(json_get_node(config, "path"));
  load_config_graphic(json_get_node(config, "graphic"));
  load_config_log(json_get_node(config, "log"));
  load_config_game(json_get_node(config, "game"));
  load_nickname();
  load_config_input(json_get_node(config, "input"));
}

void store_general_settings(json& config) {
  root_keys(Writer{config});
  game_keys(Writer{config["game"]});
  path_keys(Writer{config["path"]});
  debug_keys(Writer{config["debug"]});
  config["log"]["file_name"] = kvt::log_file_name;
  stream_keys(Writer{config["log"]["streams"]});

  json& section = config["graphic"];
  const Writer write{section};
  window_keys(write);
  quality_keys(write);
  write("auto_frame_skip", graphic::auto_frame_skip);
  display_keys(write);
  const std::array live_size{graphic::canvas_w, graphic::canvas_h};
  section["canvas_size"] = graphic::canvas ? stored_canvas_size.value_or(live_size) : live_size;
  section["resize_mode"] = graphic::resize_mode;
  section["frame_skip"] = graphic::frame_skip;
  save_epges(section["epge"]);
}

/// The settings whose variables are right only after a read with the window and the archive in place.
void store_host_settings(json& config) {
  config["game"]["locale"] = kvt::locale_path;
  config["graphic"]["palette"] = graphic::palette_file;
  config["graphic"]["gamma"] = graphic::gamma;

  json& sync = config["graphic"]["sync"];
  Writer{sync}("disable_frame_limit", graphic::disable_frame_limit);
  pacing_keys(Writer{sync});
  sync["vsync"] = graphic::vsync;
  sync["target_fps"] = graphic::target_fps;
  sync["wait_frame"] = graphic::wait_frame_bak; // one slow frame clears wait_frame itself

  for (const auto& [name, key] : input_keys)
    config["input"][name] = bound_scancode(key);
}

} // namespace

void load_config() {
  log_info("чтение конфига...");
  const bool is_reload = progress == Progress::applied;
  if (!is_reload)
    progress = Progress::refused; // until the read has got through

  make_dir_if_not_exist(kvt::cur_dir + kvt::config_dir);
  const Str path = kvt::cur_dir + kvt::config_file_name;
  log_info("файл конфига: \"{}\"", path);
  load(kvt::config, path);
  apply_config(kvt::config);

  progress = is_reload || kvt::rebind_key ? Progress::applied : Progress::early;
}

void save_config() {
  if (progress == Progress::refused)
    return;
  store_general_settings(kvt::config);
  if (progress == Progress::applied)
    store_host_settings(kvt::config);

  make_dir_if_not_exist(kvt::cur_dir + kvt::config_dir);
  save_nickname();
  save(kvt::config, kvt::cur_dir + kvt::config_file_name);
}
