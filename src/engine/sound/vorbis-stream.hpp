#pragma once

#include <span>

#include "util/types.hpp"

struct stb_vorbis;

/// Reads an Ogg Vorbis file from memory.
class Vorbis_stream {
public:
  /// Reads the headers; `bytes` must outlive the stream. Throws `kvt::Error`, naming `path`, when it cannot.
  Vorbis_stream(std::span<const std::uint8_t> bytes, const Str& path);

  std::uint32_t channels() const;
  std::uint32_t frequency() const;

  /// The length in frames, or 0 when the file does not tell.
  std::uint32_t frames();

  /// The next whole frames that fit into `samples` floats, interleaved; fewer only at the end.
  /// Throws `kvt::Error` when it meets damage.
  std::vector<float> read(std::uint32_t samples);

private:
  Str m_path;
  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> m_vorbis;
};
