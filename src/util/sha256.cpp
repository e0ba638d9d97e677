/*
 * Hashes a message of any length while holding one 64-byte block at a time. `update` fills
 * `m_data` and has `transform` fold each full block into `m_state`; `digest` sends the padding
 * through the same `update`, then reads the state out as bytes. Because padding changes the state
 * and the counters, an object serves one message and one call of `digest`. `sha256_str` takes this
 * whole path for a single buffer.
 */
#include "util/sha256.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace {

/// The first 32 bits of the fractions of the square roots of the first 8 primes.
constexpr std::array<std::uint32_t, 8> initial_state{
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};

/// The same of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> round_constants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

constexpr std::uint32_t big_sigma(std::uint32_t x, int a, int b, int c) {
  return std::rotr(x, a) ^ std::rotr(x, b) ^ std::rotr(x, c);
}

constexpr std::uint32_t small_sigma(std::uint32_t x, int a, int b, int shift) {
  return std::rotr(x, a) ^ std::rotr(x, b) ^ (x >> shift);
}

std::array<std::uint32_t, 64> message_schedule(const std::array<std::uint8_t, 64>& block) {
  std::array<std::uint32_t, 64> w{};
  // Words are big-endian: the bytes 61 62 63 80 become 0x61626380, as each new byte pushes the
  // earlier ones up.
  for (std::size_t i = 0; i < block.size(); ++i)
    w[i / 4] = w[i / 4] << 8 | block[i];
  // A word depends on those 2, 7, 15 and 16 places back, so 16 is the first index that can be
  // derived. The sums wrap modulo 2^32, as the algorithm needs.
  for (std::size_t i = 16; i < w.size(); ++i)
    w[i] = small_sigma(w[i - 2], 17, 19, 10) + w[i - 7] + small_sigma(w[i - 15], 7, 18, 3) + w[i - 16];
  return w;
}

} // namespace

hash_sha256::hash_sha256() : m_state(initial_state) {}

void hash_sha256::update(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // `m_blocklen` is below 64 here, so at least one byte is taken and the loop ends. With 60
    // bytes waiting and 10 given, 4 complete the block and 6 begin the next.
    const std::size_t count = std::min(bytes.size(), m_data.size() - m_blocklen);
    std::copy_n(bytes.data(), count, m_data.data() + m_blocklen);
    bytes = bytes.subspan(count);
    m_blocklen += count;
    if (m_blocklen == m_data.size()) {
      transform();
      m_bitlen += m_data.size() * 8;
      m_blocklen = 0;
    }
  }
}

hash_sha256::Digest hash_sha256::digest() {
  constexpr std::size_t length_offset = 56;
  // Must be read before the padding, which passes through `update` and would be counted as
  // message.
  const std::uint64_t message_bits = m_bitlen + m_blocklen * 8;
  const auto append = [this](std::uint8_t byte) { update({&byte, 1}); };

  append(0x80);
  // The length needs the last 8 bytes of a block. With 56 message bytes, 0x80 makes 57, seven
  // zeros finish that block and reset `m_blocklen`, and 56 more reach the offset in a second
  // block.
  while (m_blocklen != length_offset)
    append(0);
  // Eight bytes, highest first, fill offsets 56 to 63, so the last one triggers the final
  // `transform`.
  for (int shift = 56; shift >= 0; shift -= 8)
    append(static_cast<std::uint8_t>(message_bits >> shift));

  Digest result{};
  for (std::size_t i = 0; i < result.size(); ++i)
    result[i] = static_cast<std::uint8_t>(m_state[i / 4] >> (24 - i % 4 * 8));
  return result;
}

void hash_sha256::transform() {
  const auto w = message_schedule(m_data);
  // These are copies: `m_state` must keep its old values until the mixed ones are added to it
  // below.
  auto [a, b, c, d, e, f, g, h] = m_state;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const std::uint32_t t1 = h + big_sigma(e, 6, 11, 25) + ((e & f) ^ (~e & g)) + round_constants[i] + w[i];
    const std::uint32_t t2 = big_sigma(a, 2, 13, 22) + ((a & b) ^ (a & c) ^ (b & c));
    // The shift runs from `h` down to `a`, so each variable is read before it is overwritten.
    h = g;
    g = f;
    f = e;
    e = d + t1;
    d = c;
    c = b;
    b = a;
    a = t1 + t2;
  }
  const std::array mixed{a, b, c, d, e, f, g, h};
  for (std::size_t i = 0; i < m_state.size(); ++i)
    m_state[i] += mixed[i];
}

Str sha256_str(std::span<const std::uint8_t> bytes) {
  hash_sha256 hash;
  hash.update(bytes);
  return fmt::format("{:02X}", fmt::join(hash.digest(), ""));
}
