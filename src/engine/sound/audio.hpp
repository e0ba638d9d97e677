#pragma once
#include <cstdint>

#include "util/resource.hpp"
#include "util/types.hpp"

/// One loaded sound. The file's bytes are kept as they are and are decoded only while it plays.
struct Audio : Resource {
  /// How `data` is stored.
  enum class Compression : std::int32_t { raw, opus, mp3, flac, vorbis };
  /// The interleaved samples that decoding `data` yields.
  enum class Format : std::int32_t { pcm_f32, pcm_s16, pcm_u8 };

  Compression compression = Compression::raw;
  Format format = Format::pcm_f32;
  std::uint32_t channels = 0;
  std::uint32_t samples = 0;   ///< Length in samples per channel.
  std::uint32_t frequency = 0; ///< Sample rate in Hz.
  Bytes data;                  ///< The whole file.
};
