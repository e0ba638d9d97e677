#pragma once

#include <span>

#include "util/types.hpp"

/// Reads a FLAC file from memory, in pieces of any length rather than in the file's own blocks.
class Flac_stream {
public:
  struct Info {
    std::uint32_t channels = 0;
    std::uint32_t frequency = 0;
    std::uint32_t bits_per_sample = 0;
    std::uint64_t frames = 0; ///< 0 when the file does not say
  };

  /// Reads the headers; `bytes` must outlive the stream. Throws `kvt::Error`, naming `path`, when it cannot.
  Flac_stream(std::span<const std::uint8_t> bytes, const Str& path);
  ~Flac_stream();

  const Info& info() const;

  /// The next `frames` frames, interleaved and scaled to the full 32 bits; fewer only at the end.
  /// Throws `kvt::Error` when it meets damage.
  std::vector<std::int32_t> read(std::uint32_t frames);

private:
  struct Impl;
  Unique<Impl> m_impl;
};
