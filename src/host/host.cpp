#include "host/host.hpp"

#include <ctime>

#include "core/hooks.hpp"
#include "core/paths.hpp"
#include "host/process-error.hpp"
#include "host/screenshot.hpp"
#include "host/text-logos.hpp"
#include "settings/settings.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

Host::Host(int argc, char** argv) : m_launch(parse_args(argc > 1 ? Strs(argv + 1, argv + argc) : Strs{})) {
  init_random();
  log_info("{}", text_logos()[rand_fast(text_logos().size() - 1)]);
  callbacks_init();
  kvt::cur_dir = launch_dir(argc > 0 && argv[0] ? argv[0] : "");
  // The window needs its size now. What acts through a hook waits for the second reading.
  load_config();
  log_debug("Директория запуска игры: \"{}\"", kvt::cur_dir);
}

Host::~Host() {
  try {
    save_config();
  } catch (...) {
    process_current_exception();
  }
  log_info("Корректное завершение K.V.T");
}

void Host::exit() {
  log_info("вызов программного выхода из игры...");
  m_running = false;
}

void Host::init_random() const {
  // The seed is an int: "-s -3" reads as -3, and the generators take its bits unchanged.
  const auto seed = static_cast<int>(m_launch.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
  set_rand_seed(static_cast<std::uint32_t>(seed));
  log_debug("Сид рандома: {}\n", seed);
}

void Host::callbacks_init() {
  kvt::soft_exit = [this] { exit(); };
  kvt::make_screenshot = &save_screenshot;
}
