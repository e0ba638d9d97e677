#pragma once

#include <cstdint>
#include <span>

/// Whether the Ogg pages that hold the first `count` packets of a file are all there and match their checksums.
bool ogg_headers_intact(std::span<const std::uint8_t> file, int count);
