/*
 * Runs GLFW and turns its failures into C++ exceptions. The error callback and
 * `defer_current_exception` fill one slot each, where the first failure stays until it is taken;
 * the check functions empty the slots and throw. A check belongs right after the GLFW calls it
 * covers, or their error surfaces at a later, unrelated one.
 */
#include "host/glfw3/glfw-library.hpp"

#include <GLFW/glfw3.h>

#include <exception>
#include <utility>

#include "util/error.hpp"
#include "util/log.hpp"

namespace {

std::optional<Str> pending_error;
std::exception_ptr pending_exception;
bool is_initialised = false;
bool gamma_was_reset = false;

void glfw_error_callback(int code, const char* description) noexcept {
  if (pending_error)
    return;
  const char* hint = code == GLFW_INVALID_VALUE ? ". Maybe need delete config/config.json" : "";
  pending_error = fmt::format("GLFW error: {}: {}{}", code, description, hint);
}

/// The setting stays as it is, so the player does not lose it to an unrelated error.
void reset_monitor_gamma_once() {
  // The flag is exchanged only while GLFW runs, so a failed start does not use up the one reset.
  if (is_initialised && !std::exchange(gamma_was_reset, true))
    set_monitor_gamma(1);
}

} // namespace

Glfw_library::Glfw_library() {
  log_info("инициализация GLFW...");
  // Set before `glfwInit`, so that a failed start has its description too.
  glfwSetErrorCallback(&glfw_error_callback);
  is_initialised = glfwInit() == GLFW_TRUE;
  if (!is_initialised)
    require_glfw(false, "!glfwInit");
}

Glfw_library::~Glfw_library() {
  is_initialised = false;
  glfwTerminate();
}

std::optional<Str> take_glfw_error() {
  return std::exchange(pending_error, std::nullopt);
}

void check_glfw() {
  if (pending_exception)
    std::rethrow_exception(std::exchange(pending_exception, nullptr));
  check_glfw_error();
}

void check_glfw_error() {
  if (const auto error = take_glfw_error()) {
    // The error is already out of its slot, so `set_monitor_gamma`, which takes errors itself,
    // cannot swallow it.
    reset_monitor_gamma_once();
    throw kvt::Error(*error);
  }
}

void require_glfw(bool succeeded, Str_view failure) {
  try {
    check_glfw();
  } catch (const kvt::Error& error) {
    kvt::fail("{}: {}", failure, error.message());
  }
  kvt::require(succeeded, "{}", failure);
}

void defer_current_exception() noexcept {
  if (!pending_exception)
    pending_exception = std::current_exception();
}

void set_glfw_swap_interval(bool vsync) {
  glfwSwapInterval(vsync ? 1 : 0);
  check_glfw_error();
}

void set_monitor_gamma(double gamma) {
  GLFWmonitor* monitor = glfwGetPrimaryMonitor();
  if (!monitor)
    return;
  const GLFWgammaramp* ramp = glfwGetGammaRamp(monitor);
  const bool has_ramp = ramp && ramp->size > 0;
  if (has_ramp)
    glfwSetGamma(monitor, static_cast<float>(gamma));
  // Taking the error here turns it into a warning; left in the slot, it would be thrown by the
  // next check.
  if (const auto error = take_glfw_error(); error || !has_ramp)
    log_warning("не удалось установить гамму монитора. {}", error.value_or(""));
}
