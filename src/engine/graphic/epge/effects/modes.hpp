#pragma once

#include <array>

namespace epge {

/// The entry that a mode parameter stands for. A mode outside the list means the first.
template <class Entry, std::size_t Count>
constexpr Entry by_mode(const std::array<Entry, Count>& entries, int mode) {
  return entries[static_cast<std::size_t>(mode) < Count ? mode : 0];
}

} // namespace epge
