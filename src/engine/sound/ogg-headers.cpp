#include "engine/sound/ogg-headers.hpp"

#include <algorithm>
#include <numeric>

namespace {

using Byte_span = std::span<const std::uint8_t>;

// A page is a fixed head, which ends with the number of its segments, then their sizes, then their bytes.
constexpr std::size_t head_size = 27;
constexpr std::size_t checksum_offset = 22;
constexpr std::size_t checksum_size = 4;

/// Any shorter segment ends a packet.
constexpr std::uint8_t full_segment = 255;

std::uint32_t extend_crc(std::uint32_t crc, Byte_span bytes) {
  constexpr std::uint32_t polynomial = 0x04C1'1DB7;
  for (const std::uint8_t byte : bytes) {
    crc ^= std::uint32_t{byte} << 24;
    for (int bit = 0; bit < 8; ++bit)
      crc = crc << 1 ^ (crc >> 31) * polynomial;
  }
  return crc;
}

/// The checksum covers the whole page, with zeros in its own place.
bool matches_checksum(Byte_span page) {
  constexpr std::uint8_t zeros[checksum_size]{};
  std::uint32_t crc = extend_crc(0, page.first(checksum_offset));
  crc = extend_crc(crc, zeros);
  crc = extend_crc(crc, page.subspan(checksum_offset + checksum_size));

  std::uint32_t stored = 0;
  for (std::size_t i = 0; i < checksum_size; ++i)
    stored |= std::uint32_t{page[checksum_offset + i]} << 8 * i;
  return crc == stored;
}

} // namespace

bool ogg_headers_intact(Byte_span file, int count) {
  while (count > 0) {
    if (file.size() < head_size || file.size() < head_size + file[head_size - 1])
      return false;
    const Byte_span segments = file.subspan(head_size, file[head_size - 1]);
    const std::size_t page_size = std::accumulate(segments.begin(), segments.end(), head_size + segments.size());
    if (file.size() < page_size || !matches_checksum(file.first(page_size)))
      return false;
    count -= static_cast<int>(std::ranges::count_if(segments, [](std::uint8_t size) { return size != full_segment; }));
    file = file.subspan(page_size);
  }
  return true;
}
