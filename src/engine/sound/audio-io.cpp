/*
 * Builds an `Audio` from a file in memory by looking up its extension and calling the matching
 * loader. Each working loader keeps the file's bytes undecoded and adds the channels, rate and
 * length that a player needs. FLAC and Vorbis get these by opening a stream for a moment, while
 * raw data has no header and gets fixed values.
 */
#include "engine/sound/audio-io.hpp"

#include <array>

#include "engine/sound/flac-stream.hpp"
#include "engine/sound/vorbis-stream.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

namespace {

using Compression = Audio::Compression;
using Format = Audio::Format;

// Keys are lower case and include the dot, because they are compared whole with the lowered
// extension. An extension without an entry, such as ".mp3", is refused.
constexpr std::array<std::pair<Str_view, Compression>, 7> compression_by_extension{{
    {".vorbis", Compression::vorbis},
    {".ogg", Compression::vorbis},
    {".opus", Compression::opus},
    {".flac", Compression::flac},
    {".raw", Compression::raw},
    {".dat", Compression::raw},
    {".bin", Compression::raw},
}};

constexpr std::uint32_t raw_frequency = 44100;

Audio make_audio(const Bytes& data, const Str& path, Compression compression, Format format) {
  Audio audio;
  audio.set_path(path);
  audio.compression = compression;
  audio.format = format;
  audio.data = data;
  return audio;
}

Audio load_raw(const Bytes& data, const Str& path) {
  Audio audio = make_audio(data, path, Compression::raw, Format::pcm_u8);
  audio.channels = 1;
  audio.frequency = raw_frequency;
  // One byte is one sample of the single channel, so 44100 bytes last one second.
  audio.samples = static_cast<std::uint32_t>(data.size());
  return audio;
}

Format flac_format(std::uint32_t bits_per_sample) {
  // Samples of 8 bits share the 16-bit format, and 32 bits are marked as float. Other depths, such
  // as 24, throw.
  if (bits_per_sample == 32)
    return Format::pcm_f32;
  kvt::require(bits_per_sample == 8 || bits_per_sample == 16, "Error while reading FLAC sample format");
  return Format::pcm_s16;
}

void log_headers(const Audio& audio) {
  log_debug("channels: {}", audio.channels);
  log_debug("compression: {}", static_cast<int>(audio.compression));
  log_debug("format: {}", static_cast<int>(audio.format));
  log_debug("frequency: {}", audio.frequency);
  log_debug("data.sz: {}", audio.data.size());
  log_debug("samples: {}", audio.samples);
}

} // namespace

Compression detect_compression(const Str& path) {
  const Str extension = str_tolower(get_ext(path));
  for (const auto& [known, compression] : compression_by_extension)
    if (known == extension)
      return compression;
  kvt::fail("error format detection for audio file \"{}\"", path);
}

Audio load_audio_from_memory(const File& file) {
  const Str& path = file.get_path();
  kvt::require(!path.empty(), "load_audio_from_memory: file.path is empty");
  // The default covers enumerators without a loader, such as `mp3`, which `detect_compression`
  // does not return.
  switch (detect_compression(path)) {
    case Compression::raw: return load_raw(file.data, path);
    case Compression::opus: return load_opus(file.data, path);
    case Compression::flac: return load_flac(file.data, path);
    case Compression::vorbis: return load_vorbis(file.data, path);
    default: kvt::fail("unsupported audio compression format");
  }
}

Audio load_flac(const Bytes& data, const Str& path) {
  // The stream is a temporary that ends with this line, so `info` has to be a copy; a reference
  // would dangle.
  const Flac_stream::Info info = Flac_stream(data, path).info();
  Audio audio = make_audio(data, path, Compression::flac, flac_format(info.bits_per_sample));
  audio.channels = info.channels;
  audio.frequency = info.frequency;
  // FLAC states 0 when the length is unknown, and `samples` is then 0 as well.
  audio.samples = static_cast<std::uint32_t>(info.frames);
  log_headers(audio);
  return audio;
}

Audio load_vorbis(const Bytes& data, const Str& path) {
  Vorbis_stream stream(data, path);
  Audio audio = make_audio(data, path, Compression::vorbis, Format::pcm_f32);
  audio.channels = stream.channels();
  audio.frequency = stream.frequency();
  audio.samples = stream.frames();
  log_headers(audio);
  return audio;
}

Audio load_opus(const Bytes& /*data*/, const Str& /*path*/) {
  // The extension table does accept ".opus", so such a file gets as far as this and fails here.
  kvt::fail("need impl for Opus loader");
}
