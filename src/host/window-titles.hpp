#pragma once
#include <span>
#include <string_view>

/// The titles from which a window takes one when the command line gives none.
std::span<const std::string_view> window_titles();
