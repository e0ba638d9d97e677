#pragma once
// Sound files made on the spot by the reference encoders.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "support/paths.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"

inline constexpr int fixture_rate = 44100;

template <class To, class From>
std::vector<To> same_bytes_as(const std::vector<From>& from) {
  std::vector<To> to(from.size() * sizeof(From) / sizeof(To));
  if (!to.empty())
    std::memcpy(to.data(), from.data(), to.size() * sizeof(To));
  return to;
}

/// A 441 Hz tone at a quarter of full scale, the same on every channel.
inline std::vector<std::int16_t> tone(int frames, int channels) {
  std::vector<std::int16_t> samples;
  for (int frame = 0; frame < frames; ++frame)
    samples.insert(samples.end(), channels, static_cast<std::int16_t>(8192 * std::sin(frame * std::numbers::pi / 50)));
  return samples;
}

/// Runs an encoder from the file "in" to the file "out".
inline Bytes encode(const Str& command, const Bytes& pcm) {
  const Temp_dir dir;
  write_text(dir.path() + "in", Str(pcm.begin(), pcm.end()));
  kvt::require(std::system(fmt::format("cd '{}' && {} -o out in", dir.path(), command).c_str()) == 0, "{} failed",
               command);
  return mem_from_file(dir.path() + "out");
}

template <class Sample>
Bytes encode_flac(const std::vector<Sample>& samples, int channels, int bits = sizeof(Sample) * 8) {
  return encode(fmt::format("flac -s --lax --no-padding --blocksize=4000 --force-raw-format --endian=little "
                            "--sign=signed --bps={} --channels={} --sample-rate={}",
                            bits, channels, fixture_rate),
                same_bytes_as<std::uint8_t>(samples));
}

inline Bytes encode_vorbis(const std::vector<std::int16_t>& samples, int channels) {
  return encode(fmt::format("oggenc -Q -q 8 -r -C {} -R {}", channels, fixture_rate),
                same_bytes_as<std::uint8_t>(samples));
}
