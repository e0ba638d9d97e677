#pragma once

#include <array>
#include <span>

#include "util/types.hpp"

/// A SHA-256 computation in progress (FIPS 180-4).
class hash_sha256 {
public:
  using Digest = std::array<std::uint8_t, 32>;

  hash_sha256();

  /// Appends bytes to the message.
  void update(std::span<const std::uint8_t> bytes);

  /// Ends the message; the object is spent afterwards.
  Digest digest();

private:
  void transform();

  std::size_t m_blocklen = 0; ///< bytes waiting in `m_data`
  std::uint64_t m_bitlen = 0; ///< message bits already compressed
  std::array<std::uint8_t, 64> m_data{};
  std::array<std::uint32_t, 8> m_state;
};

/// The digest as 64 upper-case hexadecimal digits.
Str sha256_str(std::span<const std::uint8_t> bytes);
