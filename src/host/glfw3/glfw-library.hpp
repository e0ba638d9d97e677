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

/// Raises what has been put aside. The first GLFW error of a run also resets the monitor's gamma.
void check_glfw();

/// As `check_glfw`, but also raises when `succeeded` is false; either way the text starts with `failure`.
void require_glfw(bool succeeded, Str_view failure);

/// For a catch block in a callback: `check_glfw` will rethrow the exception.
void defer_current_exception() noexcept;

/// Sets the primary monitor's gamma. A monitor that has none, as under many compositors, only gives a warning.
void set_monitor_gamma(double gamma);
