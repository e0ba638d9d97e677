#pragma once
// The command line.

#include <functional>
#include <optional>
#include <span>

#include "util/types.hpp"

/// One row of the option table.
struct Launch_option {
  Strs names; ///< searched in this order
  Str description;
  std::function<void(const Str&)> action; ///< takes the argument after the name, or an empty text
};

/// What the command line tells the host itself.
struct Launch_settings {
  std::optional<std::uint32_t> seed;
  int window_x = 440;
  int window_y = 240;
};

/// Acts on the arguments that follow the program's name, and ignores those it does not know.
/// Help and version print and end the process.
Launch_settings parse_args(const Strs& args);

Str usage_text(std::span<const Launch_option> table);

/// The folder part of the path that the program was started by, with its closing '/'.
Str launch_dir(Str_view program_path);
