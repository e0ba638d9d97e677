#pragma once
// GLFW is C and reports errors through a callback, which no exception may leave. So errors are put aside
// there, and raised once GLFW has returned.

#include <optional>

#include "util/types.hpp"

/// Keeps GLFW running. Its end closes every window and gives the monitors their own gamma back.
class Glfw_library {
public:
  /// Throws `kvt::Error`, for example when there is no display.
  Glfw_library();
  ~Glfw_library();
  Glfw_library(const Glfw_library&) = delete;
  Glfw_library& operator=(const Glfw_library&) = delete;
};

/// Hands over the first error since the last call, for the calls whose failure the game can live with.
std::optional<Str> take_glfw_error();

/// Raises what has been put aside: first what a callback threw, then GLFW's own error. The first GLFW error of a run
/// also resets the monitor's gamma.
void check_glfw();

/// As `check_glfw`, but for GLFW's own error only: what a callback threw waits for the next `check_glfw`, so that a
/// caller that lives with GLFW's refusal does not take it for one.
void check_glfw_error();

/// As `check_glfw`, but also raises when `succeeded` is false; either way the text starts with `failure`.
void require_glfw(bool succeeded, Str_view failure);

/// For a catch block in a callback: `check_glfw` will rethrow the exception.
void defer_current_exception() noexcept;

/// Sets the swap interval of the current context: 1 waits for the monitor, 0 does not. A refusal raises GLFW's error,
/// and only that (`check_glfw_error`).
void set_glfw_swap_interval(bool vsync);

/// Sets the primary monitor's gamma. A monitor that has none, as under many compositors, only gives a warning.
void set_monitor_gamma(double gamma);
