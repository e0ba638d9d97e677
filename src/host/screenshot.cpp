/*
 * Writes the canvas to a PNG under the screenshots folder, and turns a missing canvas or a thrown
 * std::exception into a log line, so the caller gets no result.
 */
#include "host/screenshot.hpp"

#include <fmt/chrono.h>

#include "core/paths.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "engine/graphic/image/image-save.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/random.hpp"
#include "util/str-util.hpp"

void save_screenshot() {
  constexpr unsigned max_suffix = 100'000;
  if (!graphic::canvas) {
    log_error("не удалось сохранить скриншот, так как graphic::canvas ещё не инициализирован");
    return;
  }
  try {
    const Str folder = kvt::cur_dir + kvt::screenshots_dir + "/";
    make_dir_if_not_exist(folder);
    const std::tm now = fmt::localtime(std::time(nullptr));
    // The random suffix keeps two shots taken within one second apart, unless both draw the same
    // number.
    const Str name = fmt::format("{}{:%d-%m-%Y %H-%M-%S}-{}.png", folder, now, rand_fast(max_suffix));
    save(*graphic::canvas, with_forward_slashes(name));
  } catch (const std::exception& error) {
    log_error("не удалось сохранить скриншот: {}", error.what());
  }
}
