#include "settings/settings.hpp"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "core/config.hpp"
#include "core/game-settings.hpp"
#include "core/hooks.hpp"
#include "core/locale.hpp"
#include "core/paths.hpp"
#include "core/resources.hpp"
#include "core/timing.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "settings/nickname.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"
#include "util/scope-exit.hpp"

namespace {

/// How far start-up has got with the file, which decides what a save may overwrite.
enum class Progress {
  early,   ///< no read with the host's hooks yet: some variables still hold defaults, not the player's choices
  refused, ///< start-up stopped at the file, which is the player's to mend
  applied,
  reload_refused, ///< a reload stopped at the file: the game runs on, and the player's edit waits to be mended
};

Progress progress = Progress::early;

/// The file's canvas size. The canvas is made once, so a later value only counts from the next start.
std::optional<std::array<int, 2>> stored_canvas_size;

/// What reading one member does to the running game, or what the log says about the file, to be done once the whole
/// file has been checked.
struct Step {
  Str place; ///< the member, as in `Section::place`
  std::function<void()> action;
  bool is_report = false; ///< given even when the file is refused
};

/// A document is read once, and the reading changes nothing: every member is checked and stages its steps, in the
/// order of reading. Only when the whole file is good are the steps taken, one after the other, so a file that fails
/// changes nothing, and no member can change a setting while it is being checked.
using Steps = std::vector<Step>;

/// The file being read, for the errors.
Str reading_path;

[[noreturn]] void fail_at(const Str& place, const char* text) {
  if (place.empty())
    kvt::fail("{} (file \"{}\")", text, reading_path);
  kvt::fail("{} (file \"{}\", member {})", text, reading_path, place);
}

/// A library's error keeps the text that the top of the program has always shown for it, and gains the place.
[[noreturn]] void fail_in_library(const Str& place, const std::exception& error) {
  fail_at(place, (Str("STD Error: ") + error.what()).c_str());
}

/// Runs `read`, turning the JSON library's type and range errors into one that names the file and the member.
template <class Read>
auto at_member(const Str& place, Read read) {
  try {
    return read();
  } catch (const json::exception& error) {
    fail_in_library(place, error);
  } catch (const std::out_of_range& error) {
    fail_in_library(place, error);
  }
}

/// A section of the document and where it lies, such as "graphic"."sync".
struct Section {
  json node;
  Str place; ///< the quoted keys from the root, joined by dots; empty for the root itself
  Steps& steps;

  Str place_of(const Str& key) const { return fmt::format("{}{}\"{}\"", place, place.empty() ? "" : ".", key); }

  Section member(const Str& key) const { return {json_get_node(node, key), place_of(key), steps}; }

  /// Where an error in reading the member lies: a section that is no object is itself at fault.
  Str fault_of(const Str& key) const { return node.is_object() ? place_of(key) : place; }

  /// The member as by `json_value`.
  template <class T>
  T value(const Str& key, const T& fallback) const {
    return at_member(fault_of(key), [&] { return json_value(node, key, fallback); });
  }

  /// The member as by `json_as`, or nothing when it is absent.
  template <class T>
  std::optional<T> find(const Str& key) const {
    return at_member(fault_of(key), [&]() -> std::optional<T> {
      const json* member = json_find(node, key);
      return member ? std::optional(json_as<T>(*member)) : std::nullopt;
    });
  }

  /// Stages what applying the member does.
  void stage(const Str& key, std::function<void()> action) const {
    steps.push_back({place_of(key), std::move(action)});
  }
};

/// Checks members of a section and stages their moves into the variables. An absent member leaves its variable as
/// the steps before it leave it.
struct Reader {
  const Section& section;

  template <class T>
  void operator()(const Str& key, T& variable) const {
    if (auto value = section.find<T>(key))
      section.stage(key, [&variable, value = std::move(*value)] { variable = value; });
  }

  void operator()(const Str& key, std::atomic<bool>& variable) const {
    if (const auto value = section.find<bool>(key))
      section.stage(key, [&variable, value = *value] { variable = value; });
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

/// Stages a warning of an empty section. It is given at its place among the steps, so that it reaches the log that
/// is open there; a file refused later gives it before its error, as such a section may cause the error.
void node_check(const Section& section) {
  if (section.node.empty())
    section.steps.push_back({section.place,
                             [] { log_warning("не удалось загрузить конфиг. Будут загружены значения по умолчанию"); },
                             true});
}

void load_config_path(const Section& section) {
  path_keys(Reader{section});
  // Made by the check, so that a folder that cannot be made leaves every setting as it was.
  make_dir_if_not_exist(kvt::cur_dir + section.value("screenshots", kvt::screenshots_dir), R"("path"."screenshots")");
  make_dir_if_not_exist(kvt::cur_dir + section.value("replays_dir", kvt::replays_dir), R"("path"."replays_dir")");
}

void load_canvas_size(const Section& section) {
  const auto size = at_member(section.fault_of("canvas_size"), [&]() -> std::optional<std::array<int, 2>> {
    const json* size = json_find(section.node, "canvas_size");
    if (!size)
      return std::nullopt;
    return std::array{json_as<int>(size->at(0)), json_as<int>(size->at(1))};
  });
  if (!size)
    return;
  section.stage("canvas_size", [size] {
    stored_canvas_size = size;
    if (!graphic::canvas) {
      graphic::canvas_w = stored_canvas_size->front();
      graphic::canvas_h = stored_canvas_size->back();
    }
  });
}

void load_config_sync(const Section& section) {
  node_check(section);
  const bool vsync = section.value("vsync", graphic::vsync);
  const bool wait_frame = section.value("wait_frame", graphic::wait_frame_bak);
  const bool disable_frame_limit = section.value("disable_frame_limit", graphic::disable_frame_limit);
  const int target_fps = section.value("target_fps", graphic::monitor_rate);
  section.stage("vsync", [vsync] { graphic::set_vsync(vsync); });
  section.stage("wait_frame", [wait_frame] { graphic::set_wait_frame(wait_frame); });
  section.stage("disable_frame_limit",
                [disable_frame_limit] { graphic::set_disable_frame_limit(disable_frame_limit); });
  section.stage("target_fps", [target_fps] { graphic::set_target_fps(target_fps); });
  pacing_keys(Reader{section});
}

/// Builds the chain aside from the running one, which it puts in place only when applied. What the building logs,
/// such as an effect that does not exist, is a report on the file, given at its place among the steps: after the
/// warnings of the sections read before it, and before its error when the file is refused.
void load_config_epge(const Section& section) {
  std::vector<Shared<epge::Base>> chain;
  kvt::Log_hold hold;
  const auto report = [&] {
    section.steps.push_back({section.place, [lines = hold.take()] { kvt::write_log_lines(lines); }, true});
  };
  try {
    auto running = std::exchange(graphic::epges, {});
    const Scope_exit put_back([&] { chain = std::exchange(graphic::epges, std::move(running)); });
    load_epges(section.node, [&section](const Str& member, const std::function<void()>& read) {
      at_member(member.empty() ? section.place : section.place + "." + member, read);
    });
  } catch (...) {
    report();
    throw;
  }
  report();
  section.steps.push_back({section.place, [chain] { graphic::epges = chain; }});
}

void load_config_graphic(const Section& section) {
  const Reader read{section};
  node_check(section);
  load_canvas_size(section);
  window_keys(read);
  const auto resize_mode = section.value("resize_mode", graphic::default_resize_mode);
  section.stage("resize_mode", [resize_mode] { graphic::resize_mode = resize_mode; });
  quality_keys(read);
  if (kvt::load_palette) {
    const Str palette = section.value("palette", graphic::palette_file);
    section.stage("palette", [palette] { kvt::load_palette(palette); });
  }
  // Read as an int, so that the loop's frame_skip + 1 cannot wrap to 0.
  if (const auto frame_skip = section.find<int>("frame_skip"))
    section.stage("frame_skip", [frame_skip = std::max(*frame_skip, 0)] { graphic::frame_skip = frame_skip; });
  read("auto_frame_skip", graphic::auto_frame_skip);
  if (kvt::set_gamma) {
    const double gamma = section.value("gamma", graphic::gamma);
    section.stage("gamma", [gamma] { kvt::set_gamma(gamma); });
  }
  display_keys(read);
  load_config_sync(section.member("sync"));
  load_config_epge(section.member("epge"));
}

/// The log appends to its file, so aimed at config.json or the nickname it would ruin them for the next start.
void keep_log_off_settings() {
  const Str log_path = kvt::cur_dir + kvt::log_file_name;
  for (const Str& name : {kvt::config_file_name, kvt::nickname_file_name}) {
    if (!is_same_file(log_path, kvt::cur_dir + name))
      continue;
    log_warning("лог не будет писаться в \"{}\": это файл настроек \"{}\". Лог останется в \"{}\"", log_path,
                kvt::cur_dir + name, kvt::cur_dir + kvt::default_log_file_name);
    kvt::log_file_name = kvt::default_log_file_name;
    return;
  }
}

/// The player's file, or else the default one. A FIFO that nobody reads would keep the game waiting at the opening.
void open_log_file() {
  const Str chosen = kvt::cur_dir + kvt::log_file_name;
  if (kvt::reopen_log_file(chosen))
    return;
  std::error_code ignored;
  const Str reason = std::filesystem::status(chosen, ignored).type() == std::filesystem::file_type::fifo
                         ? "это FIFO, который никто не читает, и игра ждала бы читателя"
                         : "файл не открылся для записи";
  const Str fallback = kvt::cur_dir + kvt::default_log_file_name;
  if (chosen != fallback && kvt::reopen_log_file(fallback))
    log_warning("лог не будет писаться в \"{}\": {}. Лог останется в \"{}\"", chosen, reason, fallback);
  else
    log_warning("лог не будет писаться в \"{}\": {}. Лог пишется только в терминал", chosen, reason);
}

void load_config_log(const Section& section) {
  Reader{section}("file_name", kvt::log_file_name);
  section.stage("file_name", [] {
    keep_log_off_settings();
    open_log_file();
  });
  stream_keys(Reader{section.member("streams")});
}

void load_config_game(const Section& section) {
  node_check(section);
  game_keys(Reader{section});
  section.stage("priority", [] {
    if (priority != Priority::normal)
      set_priority(priority);
  });
  // Read only when applied, as a locale that cannot be loaded stops nothing. The first reading at start-up, which
  // says where the archive is, only notes it: the translation is loaded once the resources are opened.
  section.stage("locale", [game = section.node] {
    try {
      if (const json* locale = json_find(game, "locale"))
        kvt::locale_path = json_as<Str>(*locale);
      if (resources_opened())
        load_locale(kvt::locale_path);
    } catch (...) {
      log_error("не удалось загрузить файл локализации \"{}\"", kvt::locale_path);
    }
  });
}

void load_config_input(const Section& section) {
  node_check(section);
  if (!kvt::rebind_key)
    return;
  for (const auto& [name, key] : input_keys) {
    const auto scancode = section.find<int>(name);
    section.stage(name, [key = key, scancode] { kvt::rebind_key(key, scancode.value_or(bound_scancode(key))); });
  }
}

/// Checks the whole document and gives the steps that apply it. Throws at the first member that is wrong, having
/// given the warnings staged up to it.
Steps check_config(const json& config) {
  Steps steps;
  try {
    const Section root{config, {}, steps};
    root.stage("first_start", [] { first_start = true; }); // a file without the key is a new one
    root_keys(Reader{root});
    debug_keys(Reader{root.member("debug")});
    load_config_path(root.member("path"));
    load_config_graphic(root.member("graphic"));
    load_config_log(root.member("log"));
    load_config_game(root.member("game"));
    steps.push_back({kvt::nickname_file_name, &load_nickname});
    load_config_input(root.member("input"));
  } catch (...) {
    for (const Step& step : steps)
      if (step.is_report)
        step.action();
    throw;
  }
  return steps;
}

/// A step that fails, such as a host hook, is logged and passed over, so that the settings are never left half
/// applied. Its setting keeps what the failing call left in it: for one asked of the host, what the file asked for.
void apply_config(const Steps& steps) {
  for (const Step& step : steps) {
    try {
      step.action();
    } catch (const kvt::Error& error) {
      log_error("настройка {} из \"{}\" не применена: {}", step.place, reading_path, error.message());
    } catch (const std::exception& error) {
      log_error("настройка {} из \"{}\" не применена: {}", step.place, reading_path, error.what());
    }
  }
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
  const bool is_reload = progress == Progress::applied || progress == Progress::reload_refused;
  progress = is_reload ? Progress::reload_refused : Progress::refused; // until the read has got through

  make_dir_if_not_exist(kvt::cur_dir + kvt::config_dir);
  reading_path = kvt::cur_dir + kvt::config_file_name;
  log_info("файл конфига: \"{}\"", reading_path);
  json document;
  load(document, reading_path);
  const Steps steps = check_config(document);
  kvt::config = std::move(document);
  apply_config(steps);

  progress = is_reload || kvt::rebind_key ? Progress::applied : Progress::early;
}

void save_config() {
  if (progress == Progress::refused)
    return;
  const Str path = kvt::cur_dir + kvt::config_file_name;
  const bool keep_file = progress == Progress::reload_refused;
  if (!keep_file) {
    store_general_settings(kvt::config);
    if (progress == Progress::applied)
      store_host_settings(kvt::config);
  }

  // Each file is saved on its own, so that one that cannot be written does not cost the other.
  Str failures;
  const auto attempt = [&failures](const std::function<void()>& save_file) {
    try {
      make_dir_if_not_exist(kvt::cur_dir + kvt::config_dir);
      save_file();
    } catch (const kvt::Error& error) {
      failures += (failures.empty() ? "" : "\n") + error.message();
    } catch (const std::exception& error) {
      failures += (failures.empty() ? "" : "\n") + Str(error.what());
    }
  };
  attempt(&save_nickname);
  if (keep_file)
    log_warning("{}", unsaved_settings_warning());
  else
    attempt([&path] { save(kvt::config, path); });
  kvt::require(failures.empty(), "{}", failures);
}

Str canvas_size_place() {
  const json* graphic = kvt::config.is_object() ? json_find(kvt::config, "graphic") : nullptr;
  if (!graphic || !graphic->is_object() || !json_find(*graphic, "canvas_size"))
    return {};
  return fmt::format(R"(file "{}", member "graphic"."canvas_size")", reading_path);
}

Str unsaved_settings_file() {
  return progress == Progress::reload_refused ? kvt::cur_dir + kvt::config_file_name : Str{};
}

void keep_config_file() {
  progress = Progress::refused;
}

Str unsaved_settings_warning() {
  const Str file = unsaved_settings_file();
  return file.empty() ? Str{} : fmt::format("настройки не сохранены: не удалось прочитать \"{}\"", file);
}

Config_reads config_reads() {
  return {static_cast<int>(progress), stored_canvas_size, reading_path};
}

void restore_config_reads(const Config_reads& reads) {
  progress = static_cast<Progress>(reads.progress);
  stored_canvas_size = reads.canvas_size;
  reading_path = reads.path;
}
