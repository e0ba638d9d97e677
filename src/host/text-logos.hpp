#pragma once
#include <span>
#include <string_view>

/// The game's name as text art. One of them opens the log of each run.
std::span<const std::string_view> text_logos();
