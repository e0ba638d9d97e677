#include "engine/sound/vorbis-stream.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/sound/ogg-headers.hpp"
#include "util/error.hpp"
#include "util/math.hpp"

Vorbis_stream::Vorbis_stream(std::span<const std::uint8_t> bytes, const Str& path)
    : m_path(path), m_vorbis(nullptr, &stb_vorbis_close) {
  constexpr int header_packets = 3;
  int error = 0;
  // stb_vorbis tests no checksum and trusts the lengths in the headers, so one wrong byte there can crash or hang it.
  if (ogg_headers_intact(bytes, header_packets))
    m_vorbis.reset(stb_vorbis_open_memory(bytes.data(), saturate_cast<int>(bytes.size()), &error, nullptr));
  kvt::require(m_vorbis, "error while reading Vorbis headers of \"{}\"", path);
}

std::uint32_t Vorbis_stream::channels() const {
  return static_cast<std::uint32_t>(stb_vorbis_get_info(m_vorbis.get()).channels);
}

std::uint32_t Vorbis_stream::frequency() const {
  return stb_vorbis_get_info(m_vorbis.get()).sample_rate;
}

std::uint32_t Vorbis_stream::frames() {
  return stb_vorbis_stream_length_in_samples(m_vorbis.get());
}

std::vector<float> Vorbis_stream::read(std::uint32_t samples) {
  std::vector<float> result(samples);
  const int count = stb_vorbis_get_samples_float_interleaved(m_vorbis.get(), static_cast<int>(channels()),
                                                             result.data(), saturate_cast<int>(samples));
  // Running out of pages after the last one is how a sound file ends.
  const int error = stb_vorbis_get_error(m_vorbis.get());
  const bool ended = error == VORBIS_missing_capture_pattern &&
                     static_cast<std::uint32_t>(stb_vorbis_get_sample_offset(m_vorbis.get())) >= frames();
  kvt::require(error == VORBIS__no_error || ended, "damaged Vorbis data in \"{}\"", m_path);
  result.resize(static_cast<std::size_t>(count) * channels());
  return result;
}
