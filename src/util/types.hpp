#pragma once
// The basic vocabulary of the whole program.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using real = float;        ///< coordinates, speeds and angles
using Seconds = double;    ///< a duration
using Delta_time = double; ///< the time step handed to every update, in seconds

using Str = std::string; ///< UTF-8: paths, keys and names
using Str_view = std::string_view;
using Strs = std::vector<Str>;
using utf32 = std::u32string; ///< everything shown to the player
using Bytes = std::vector<std::uint8_t>;

template <class T>
using Shared = std::shared_ptr<T>;

template <class T>
using Unique = std::unique_ptr<T>;
