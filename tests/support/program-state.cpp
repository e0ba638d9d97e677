#include "support/program-state.hpp"

#include <nlohmann/json.hpp>
#include <omp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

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
#include "util/random.hpp"

extern char** environ;

namespace test {

namespace {

void keep_settings(Saved_state& state) {
  using namespace graphic;
  for (int* variable : {&canvas_w, &canvas_h, &target_fps, &monitor_rate, &reported_monitor_rate})
    state.keep(*variable);
  for (bool* variable : {&fullscreen, &double_buffering, &show_mouse_cursor, &start_focused, &draw_border, &show_fps,
                         &blink_particles, &enable_motion_interp, &vsync, &wait_frame, &wait_frame_bak,
                         &disable_frame_limit, &cpu_safe, &drawable, &auto_frame_skip, &render_lag, &skip_cur_frame})
    state.keep(*variable);
  for (double* variable : {&graphic::gamma, &frame_time, &vsync_frame_time, &lag_frame_time, &autoopt_timeout_max,
                           &autoopt_timer, &effect_timer, &cur_fps, &last_frame_interval, &lerp_alpha, &soft_draw_time})
    state.keep(*variable);
  for (Resize_mode* variable : {&resize_mode, &default_resize_mode})
    state.keep(*variable);
  for (Effect_mode* variable : {&heat_distort_mode, &motion_blur_mode})
    state.keep(*variable);
  for (real* variable : {&motion_blur_quality_mul, &max_motion_blur_quality_reduct})
    state.keep(*variable);
  for (std::uint32_t* variable : {&frame_skip, &frame_count})
    state.keep(*variable);
  state.keep(palette_file);
  state.keep(light_quality);
  state.keep(blur_mode);
  state.keep(test_image_path);
  state.keep(palette_colors);
}

void keep_game_switches(Saved_state& state) {
  using namespace kvt;
  for (bool* variable : {&first_start,       &enable_replay,  &need_tutorial, &empty_level_first, &rnd_pal_after_death,
                         &collider_autoopt,  &autoswith_bgp,  &static_camera, &replay_read_mode,  &sound_device_error,
                         &debug_memory,      &debug_hitboxes, &debug_grid,    &debug_input,       &debug_lives,
                         &debug_coords,      &debug_objects,  &debug_level,   &debug_graphs,      &debug_tick_lags,
                         &debug_render_lags, &locale_silent})
    state.keep(*variable);
  for (Str* variable : {&menu_bgp, &hud_name, &kvt::window_title, &kvt::locale_path})
    state.keep(*variable);
  state.keep(priority);
  state.keep(kvt::nickname);
  state.keep(kvt::difficulty);
  state.keep(kvt::points);
  state.keep(kvt::pending_warning);
}

void keep_timing(Saved_state& state) {
  using namespace kvt;
  state.keep(target_ups);
  for (double* variable : {&target_update_time, &update_lag, &real_dt, &safe_dt, &cur_ups, &update_start_time,
                           &last_update_time, &tick_time})
    state.keep(*variable);
  state.keep(tick_count);
  state.keep(fast_forward);
  state.keep(step_by_step);
  state.keep(delay_fn);
  state.keep(delay_timer_name);
  state.keep(delay_correction);
}

void keep_paths_and_input(Saved_state& state) {
  using namespace kvt;
  for (Str* variable : {&cur_dir, &archive_file_name, &os_resources_dir, &screenshots_dir, &replays_dir, &log_file_name,
                        &start_script, &replay_read_path, &exe_sha256, &archive_sha256})
    state.keep(*variable);
  state.keep(text_input_mode);
  state.keep(text_input);
  state.keep(text_input_pos);
  state.keep(text_input_lines);
  state.keep(key_states);
  state.keep(any_key_pressed);
  state.keep(keys_info);
  state.keep(rebind_wait);
  state.keep(rebind_key_id);
}

void keep_hooks(Saved_state& state) {
  using namespace kvt;
  state.keep(soft_exit);
  state.keep(make_screenshot);
  state.keep(get_time);
  state.keep(set_fullscreen);
  state.keep(set_vsync);
  state.keep(set_double_buffering);
  state.keep(set_resize_mode);
  state.keep(set_mouse_cursor_mode);
  state.keep(set_gamma);
  state.keep(kvt::load_palette);
  state.keep(start_rebind);
  state.keep(rebind_key);
  state.keep(reset_keymapper);
  state.keep(between_look_and_open);
}

void keep_log_and_randomness(Saved_state& state) {
  auto& log = kvt::log_config;
  for (std::atomic<bool>* stream :
       {&log.stream_terminal, &log.stream_info, &log.stream_warning, &log.stream_error, &log.stream_debug})
    state.then([stream, saved = stream->load()] { *stream = saved; });
  // No test leaves its log file behind: the next lines reach the terminal only, as at the start.
  state.then(&kvt::close_log_file);
  state.then([saved = save_rand_states()] { restore_rand_states(saved); });
}

/// The working folder, the environment, the limit on the size of files with its signal, and the OpenMP threads.
void keep_process(Saved_state& state) {
  state.then([saved = std::filesystem::current_path()] {
    std::error_code ignored;
    std::filesystem::current_path(saved, ignored);
  });

  std::map<Str, Str> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const Str_view text = *entry;
    const std::size_t equals = text.find('=');
    if (equals != Str_view::npos)
      variables.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  state.then([variables] {
    Strs added;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const Str_view text = *entry;
      const Str name(text.substr(0, text.find('=')));
      if (!variables.contains(name))
        added.push_back(name);
    }
    for (const Str& name : added)
      unsetenv(name.c_str());
    for (const auto& [name, value] : variables)
      setenv(name.c_str(), value.c_str(), /*overwrite=*/1);
  });

  rlimit file_size{};
  getrlimit(RLIMIT_FSIZE, &file_size);
  struct sigaction on_file_size {};
  sigaction(SIGXFSZ, nullptr, &on_file_size);
  state.then([file_size, on_file_size] {
    setrlimit(RLIMIT_FSIZE, &file_size);
    sigaction(SIGXFSZ, &on_file_size, nullptr);
  });

  state.then([threads = omp_get_max_threads()] { omp_set_num_threads(threads); });
}

/// The objects that the start-up makes. Restored first, so that what they hold ends while the settings that it may
/// read are still those of the test.
void keep_objects(Saved_state& state) {
  state.keep(kvt::config);
  state.then([saved = config_reads()] { restore_config_reads(saved); });
  state.keep(sprite_store);
  state.keep(store_locale);
  state.keep(graphic::epges);
  state.keep(get_epge_makers());
  state.keep_holder(kvt::archive);
  state.keep(kvt::archive_opening_error);
  state.keep_holder(graphic::canvas);
  for (Unique<Font_base>* font :
       {&graphic::font, &graphic::font_big, &graphic::font_mono, &graphic::microfont_down, &graphic::microfont_up})
    state.keep_holder(*font);
  state.keep_holder(anim_mgr);
  state.keep_holder(store_audio);
  state.keep_holder(kvt::sound_mgr);
  state.then([had_tasks = kvt::task_mgr.size() > 0] {
    if (!had_tasks)
      kvt::task_mgr.stop_all();
  });
}

} // namespace

void Saved_state::restore() {
  for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step)
    (*step)();
  m_steps.clear();
}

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
    std::abort();
  }
  m_state.reset();
}

} // namespace test
