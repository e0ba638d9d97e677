/*
 * Records program-wide variables, engine objects and process settings before a test and puts them
 * back after it. State_keeper makes a new Saved_state when a test starts and hands it to its
 * savers, whose keep functions add steps that hold a value of that moment, a way to restore it and
 * a way to compare it. When the test ends, restore walks the steps backwards, so the order of the
 * calls in save_program_state decides what is still in place while something else is let go. Steps
 * refer to the variables themselves, which must outlive them.
 */
#include "support/program-state.hpp"

#include <nlohmann/json.hpp>
#include <omp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <tuple>

#include "core/config.hpp"
#include "core/debug-switches.hpp"
#include "core/game-settings.hpp"
#include "core/graphic-settings.hpp"
#include "core/hooks.hpp"
#include "core/keys.hpp"
#include "core/locale.hpp"
#include "core/paths.hpp"
#include "core/resources.hpp"
#include "core/task.hpp"
#include "core/text-input.hpp"
#include "core/timing.hpp"
#include "core/validation.hpp"
#include "engine/graphic/animation/anim-mgr.hpp"
#include "engine/graphic/animation/sprite-ctx.hpp"
#include "engine/graphic/epge/epge-chain.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "engine/graphic/font/fonts.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/image/screen-palette.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/sound/sound-helper.hpp"
#include "engine/sound/sound-mgr.hpp"
#include "settings/settings.hpp"
#include "util/delay.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/mempool.hpp"
#include "util/random.hpp"

extern char** environ;

namespace test {

namespace {

void keep_settings(Saved_state& state) {
  using namespace graphic;
  // The macro turns its arguments into one string, which next_name splits at the commas. The
  // variables are kept from left to right, so each one meets its own name; an argument with a
  // comma inside would shift the names after it.
  KVT_KEEP(state, canvas_w, canvas_h, target_fps, monitor_rate, reported_monitor_rate);
  KVT_KEEP(state, fullscreen, double_buffering, show_mouse_cursor, start_focused, draw_border, show_fps,
           blink_particles, enable_motion_interp, vsync, wait_frame, wait_frame_bak, disable_frame_limit, cpu_safe,
           drawable, auto_frame_skip, render_lag, skip_cur_frame);
  KVT_KEEP(state, graphic::gamma, frame_time, vsync_frame_time, lag_frame_time, autoopt_timeout_max, autoopt_timer,
           effect_timer, cur_fps, last_frame_interval, lerp_alpha, soft_draw_time);
  KVT_KEEP(state, resize_mode, default_resize_mode, heat_distort_mode, motion_blur_mode, motion_blur_quality_mul,
           max_motion_blur_quality_reduct, frame_skip, frame_count);
  KVT_KEEP(state, palette_file, light_quality, blur_mode, test_image_path, palette_colors);
}

void keep_game_switches(Saved_state& state) {
  using namespace kvt;
  KVT_KEEP(state, first_start, enable_replay, need_tutorial, empty_level_first, rnd_pal_after_death, collider_autoopt,
           autoswith_bgp, static_camera, replay_read_mode, sound_device_error);
  KVT_KEEP(state, debug_memory, debug_hitboxes, debug_grid, debug_input, debug_lives, debug_coords, debug_objects,
           debug_level, debug_graphs, debug_tick_lags, debug_render_lags, locale_silent);
  KVT_KEEP(state, menu_bgp, hud_name, kvt::window_title, kvt::locale_path);
  KVT_KEEP(state, priority, kvt::nickname, kvt::difficulty, kvt::points, kvt::pending_warning);
}

void keep_timing(Saved_state& state) {
  using namespace kvt;
  KVT_KEEP(state, target_ups, target_update_time, update_lag, real_dt, safe_dt, cur_ups, update_start_time,
           last_update_time, tick_time);
  KVT_KEEP(state, tick_count, fast_forward, step_by_step, delay_fn, delay_timer_name, delay_correction);
}

void keep_paths_and_input(Saved_state& state) {
  using namespace kvt;
  KVT_KEEP(state, cur_dir, archive_file_name, os_resources_dir, screenshots_dir, replays_dir, log_file_name,
           start_script, replay_read_path, exe_sha256, archive_sha256);
  KVT_KEEP(state, text_input_mode, text_input, text_input_pos, text_edits, key_states, any_key_pressed, keys_info,
           rebind_wait, rebind_key_id);
}

void keep_hooks(Saved_state& state) {
  using namespace kvt;
  KVT_KEEP(state, soft_exit, make_screenshot, get_time, set_fullscreen, set_vsync, set_double_buffering,
           set_resize_mode, set_mouse_cursor_mode, set_gamma, kvt::load_palette, start_rebind, rebind_key,
           reset_keymapper, between_look_and_open);
}

void keep_log_and_randomness(Saved_state& state) {
  // Atomics cannot be copied, so `keep` does not work for these switches and they go through load
  // and assignment instead.
  auto& log = kvt::log_config;
  const std::pair<std::atomic<bool>*, const char*> streams[] = {
      {&log.stream_terminal, "kvt::log_config.stream_terminal"}, {&log.stream_info, "kvt::log_config.stream_info"},
      {&log.stream_warning, "kvt::log_config.stream_warning"},   {&log.stream_error, "kvt::log_config.stream_error"},
      {&log.stream_debug, "kvt::log_config.stream_debug"},
  };
  // The lambdas copy the pointer to the switch, not a reference into `streams`, which ends with
  // this function while the steps live on.
  for (const auto& [stream, name] : streams)
    state.keep_by(
        name, [stream] { return stream->load(); }, [stream](bool saved) { *stream = saved; });
  // No test leaves its log file behind: the next lines reach the terminal only, as at the start.
  state.keep_by("logger", &kvt::log_file_path, [](const Str&) { kvt::close_log_file(); });
  // The two functions save and restore these variables together, so the whole list is the name of
  // one step, and `changed` reports all of it when any part differs.
  state.keep_by("rand_fast_engine, rand_fast_engine2, rand_real_engine2, rand_real_fast_engine, rand_byte_counter, "
                "rand_int_engine, rand_uint_engine, rand_real_engine, rand_fast_engine3, kvt::rand_seed",
                &save_rand_states, &restore_rand_states);
  state.keep_by(
      "Mem_pool::used_bytes, Mem_pool::max_used_bytes",
      [] { return std::pair(Mem_pool::used_bytes.load(), Mem_pool::max_used_bytes.load()); },
      [](const std::pair<std::uint32_t, std::uint32_t>& saved) {
        Mem_pool::used_bytes = saved.first;
        Mem_pool::max_used_bytes = saved.second;
      });
}

/// The working folder, the environment, the limit on the size of files with its signal, and the OpenMP threads.
void keep_process(Saved_state& state) {
  state.keep_by(
      "std::filesystem::current_path()", [] { return std::filesystem::current_path(); },
      [](const std::filesystem::path& saved) {
        std::error_code ignored;
        // The saved folder may be gone by now. The form with an error_code lets that pass, where
        // an exception would make OnTestEnd abort the program.
        std::filesystem::current_path(saved, ignored);
      });

  // Kept as strings of its own, since setenv and unsetenv may move or replace the entries that
  // environ points to.
  state.keep_by(
      "environ",
      [] {
        std::map<Str, Str> variables;
        for (char** entry = environ; *entry != nullptr; ++entry) {
          const Str_view text = *entry;
          // Only the first '=' divides an entry: "A=b=c" is the variable A with the value "b=c".
          const std::size_t equals = text.find('=');
          if (equals != Str_view::npos)
            variables.emplace(text.substr(0, equals), text.substr(equals + 1));
        }
        return variables;
      },
      [](const std::map<Str, Str>& variables) {
        // The names are gathered first, because unsetenv shifts the entries of environ and a walk
        // that removed them on the way would skip some.
        Strs added;
        for (char** entry = environ; *entry != nullptr; ++entry) {
          const Str_view text = *entry;
          const Str name(text.substr(0, text.find('=')));
          if (!variables.contains(name))
            added.push_back(name);
        }
        for (const Str& name : added)
          unsetenv(name.c_str());
        // Writing all saved variables undoes changed values and also brings back what the test
        // removed.
        for (const auto& [name, value] : variables)
          setenv(name.c_str(), value.c_str(), /*overwrite=*/1);
      });

  // Neither rlimit nor struct sigaction has an ==, so the step compares a tuple of their main
  // fields. The restoring uses these complete structures instead, which also carry the signal
  // mask.
  rlimit file_size{};
  getrlimit(RLIMIT_FSIZE, &file_size);
  struct sigaction on_file_size {};
  sigaction(SIGXFSZ, nullptr, &on_file_size);
  state.keep_by(
      "RLIMIT_FSIZE, SIGXFSZ",
      [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        struct sigaction action {};
        sigaction(SIGXFSZ, nullptr, &action);
        return std::tuple(limit.rlim_cur, limit.rlim_max, action.sa_handler, action.sa_flags);
      },
      [file_size, on_file_size](const auto&) {
        // A test should lower the soft limit only: without privilege a process can raise that one
        // again up to the hard limit, but not the hard limit itself.
        setrlimit(RLIMIT_FSIZE, &file_size);
        sigaction(SIGXFSZ, &on_file_size, nullptr);
      });

  state.keep_by("omp_get_max_threads()", &omp_get_max_threads, &omp_set_num_threads);
}

/// One part of what the reads of the settings file leave to the next, named apart, as a refused file moves only the
/// progress.
template <auto part>
void keep_config_read(Saved_state& state, Str name) {
  state.keep_by(
      std::move(name), [] { return config_reads().*part; },
      [](const auto& saved) {
        // Takes the parts as they are now and replaces one, so that the steps for the other parts
        // neither undo this one nor are undone by it.
        Config_reads reads = config_reads();
        reads.*part = saved;
        restore_config_reads(reads);
      });
}

/// The objects that the start-up makes. Restored first, so that what they hold ends while the settings that it may
/// read are still those of the test.
void keep_objects(Saved_state& state) {
  // Kept before the other objects and so put back after them: the holders below have let go of
  // their contents by the time that the configuration is assigned.
  KVT_KEEP(state, kvt::config);
  keep_config_read<&Config_reads::progress>(state, "config_reads().progress");
  keep_config_read<&Config_reads::canvas_size>(state, "config_reads().canvas_size");
  keep_config_read<&Config_reads::path>(state, "config_reads().path");
  KVT_KEEP(state, sprite_store);
  state.keep_by("generated_name_uses", &save_generated_names, &restore_generated_names);
  // `keep` needs a variable it can refer to, so get_epge_makers() has to return the registry by
  // reference, not a copy.
  KVT_KEEP(state, store_locale, graphic::epges, get_epge_makers());
  // The holders from here on are emptied in the opposite order: kvt::sound_mgr, store_audio and
  // anim_mgr go before the fonts, then the canvas, and the archive last.
  state.keep_holder(kvt::archive, "kvt::archive");
  state.keep_by("archive_opening_error", &save_archive_opening_error, &restore_archive_opening_error);
  state.keep_holder(graphic::canvas, "graphic::canvas");
  state.keep_holder(graphic::font, "graphic::font");
  state.keep_holder(graphic::font_big, "graphic::font_big");
  state.keep_holder(graphic::font_mono, "graphic::font_mono");
  state.keep_holder(graphic::microfont_down, "graphic::microfont_down");
  state.keep_holder(graphic::microfont_up, "graphic::microfont_up");
  state.keep_holder(anim_mgr, "anim_mgr");
  state.keep_holder(store_audio, "store_audio");
  state.keep_holder(kvt::sound_mgr, "kvt::sound_mgr");
  // Added last, so tasks are stopped before any object is let go. Only their number is known,
  // which cannot tell the test's tasks from older ones; if there were some before the test, none
  // is stopped.
  state.keep_by(
      "kvt::task_mgr", [] { return kvt::task_mgr.size(); },
      [](std::size_t tasks_before) {
        if (tasks_before == 0)
          kvt::task_mgr.stop_all();
      });
}

constexpr Left_alone left_alone[] = {
    {"rand_seed_lock", "a lock, held only while `set_rand_seed` runs"},
    {"missing_key_text", "the text of a missing translation, which `get_locale_str` writes anew before each use"},
    {"current_hold", "the innermost `Log_hold` of a thread, which the hold's own scope sets and puts back"},
};

} // namespace

// Cuts `names` down as it goes: "canvas_w, canvas_h" gives "canvas_w" and leaves " canvas_h",
// whose blank is trimmed by the next call. A list that is used up gives an empty name.
Str Saved_state::next_name(Str_view& names) {
  const std::size_t comma = names.find(',');
  Str name(names.substr(0, comma));
  names.remove_prefix(comma == Str_view::npos ? names.size() : comma + 1);
  const auto first = name.find_first_not_of(' ');
  const auto last = name.find_last_not_of(' ');
  return first == Str::npos ? Str{} : name.substr(first, last - first + 1);
}

// Compares with the live values, so it has to be asked before `restore`, which drops the steps.
// Steps made by `then` have no comparison, and calling an empty std::function would throw.
Strs Saved_state::changed() const {
  Strs names;
  for (const Step& step : m_steps)
    if (step.changed && step.changed())
      names.push_back(step.name);
  return names;
}

Strs Saved_state::names() const {
  Strs names;
  for (const Step& step : m_steps)
    if (!step.name.empty())
      names.push_back(step.name);
  return names;
}

// Runs every step, whether or not its value has changed. The list is cleared at the end, so a
// second call does nothing. If a step throws, those made before it do not run.
void Saved_state::restore() {
  for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
    step->put_back();
  m_steps.clear();
}

std::span<const Left_alone> program_state_left_alone() {
  return left_alone;
}

// The process comes first and the objects last, so on the way back the objects end while the
// settings, the hooks, the log and the environment are still those of the test.
void save_program_state(Saved_state& state) {
  keep_process(state);
  keep_log_and_randomness(state);
  keep_settings(state);
  keep_game_switches(state);
  keep_timing(state);
  keep_paths_and_input(state);
  keep_hooks(state);
  keep_objects(state);
}

void State_keeper::OnTestStart(const testing::TestInfo& /*test*/) {
  // Steps of a later saver are restored before those of an earlier one, so the order of m_savers
  // matters too.
  m_state.emplace();
  for (Saver save : m_savers)
    save(*m_state);
}

void State_keeper::OnTestEnd(const testing::TestInfo& test) {
  if (!m_state)
    return;
  try {
    m_state->restore();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s.%s left state that could not be put back: %s\n", test.test_suite_name(), test.name(),
                 error.what());
    // The tests that follow would start from a state that is only partly put back, so the program
    // ends here.
    std::abort();
  }
  m_state.reset();
}

} // namespace test
