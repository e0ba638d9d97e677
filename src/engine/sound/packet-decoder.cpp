/*
 * Chooses a decoder by the audio's compression and hands out its samples as plain bytes. Vorbis
 * and FLAC go through their stream classes, which keep the reading position, while raw audio is
 * cut straight from the audio's own memory. Each decoder only views that memory. An empty packet
 * is the sign that nothing is left.
 */
#include "engine/sound/packet-decoder.hpp"

#include <algorithm>

#include "engine/sound/flac-stream.hpp"
#include "engine/sound/vorbis-stream.hpp"
#include "util/error.hpp"

namespace {

template <class Sample>
Bytes to_bytes(const std::vector<Sample>& samples) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(samples.data());
  return {first, first + samples.size() * sizeof(Sample)};
}

template <class Convert>
Bytes convert_to_bytes(const std::vector<std::int32_t>& samples, Convert convert) {
  // The element type is whatever the converter returns, so the FLAC decoder gets 2-byte or 4-byte
  // samples from the same code.
  std::vector<decltype(convert(0))> converted(samples.size());
  std::ranges::transform(samples, converted.begin(), convert);
  return to_bytes(converted);
}

class Packet_decoder_raw final : public Packet_decoder {
public:
  explicit Packet_decoder_raw(const Audio& audio) : m_unread(audio.data) {}

  /// The last packet keeps the full length.
  Bytes decode(std::uint32_t frames) override {
    if (m_unread.empty())
      return {};
    // With 40000 bytes and packets of 16384, two packets are full, the third carries the last 7232
    // bytes, and the fourth call returns nothing.
    const std::size_t count = std::min<std::size_t>(frames, m_unread.size());
    Bytes packet(frames);
    std::copy_n(m_unread.data(), count, packet.data());
    m_unread = m_unread.subspan(count);
    return packet;
  }

private:
  std::span<const std::uint8_t> m_unread;
};

class Packet_decoder_vorbis final : public Packet_decoder {
public:
  explicit Packet_decoder_vorbis(const Audio& audio) : m_stream(audio.data, audio.get_path()) {}

  Bytes decode(std::uint32_t frames) override { return to_bytes(m_stream.read(frames)); }

private:
  Vorbis_stream m_stream;
};

class Packet_decoder_flac final : public Packet_decoder {
public:
  explicit Packet_decoder_flac(const Audio& audio) : m_format(audio.format), m_flac(audio.data, audio.get_path()) {}

  Bytes decode(std::uint32_t frames) override {
    // FLAC samples arrive scaled to 32 bits whatever their depth in the file, so the upper half is
    // the 16-bit sample: 0x12345678 gives 0x1234.
    if (m_format == Audio::Format::pcm_s16)
      return convert_to_bytes(m_flac.read(frames), [](std::int32_t s) { return static_cast<std::int16_t>(s >> 16); });
    // The format is checked at the first packet, not when the decoder is made.
    kvt::require(m_format == Audio::Format::pcm_f32, "unknown FLAC sample format");
    // Dividing by 2^31 maps the full range to -1 up to 1: 0x40000000 gives 0.5.
    return convert_to_bytes(m_flac.read(frames), [](std::int32_t s) { return static_cast<float>(s) * 0x1p-31f; });
  }

private:
  Audio::Format m_format;
  Flac_stream m_flac;
};

/// Opus plays as silence.
class Packet_decoder_opus final : public Packet_decoder {
public:
  Bytes decode(std::uint32_t /*frames*/) override { return {}; }
};

} // namespace

// Vorbis and FLAC read their headers here, so a broken file can throw before the first packet. Any
// compression without a case of its own is taken as raw samples.
Unique<Packet_decoder> make_packet_decoder(const Audio& audio) {
  switch (audio.compression) {
    case Audio::Compression::opus: return std::make_unique<Packet_decoder_opus>();
    case Audio::Compression::mp3: kvt::fail("need impl for mp3 decoder");
    case Audio::Compression::flac: return std::make_unique<Packet_decoder_flac>(audio);
    case Audio::Compression::vorbis: return std::make_unique<Packet_decoder_vorbis>(audio);
    default: return std::make_unique<Packet_decoder_raw>(audio);
  }
}
