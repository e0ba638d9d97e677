#pragma once

#include "engine/sound/audio.hpp"

/// Turns an `Audio` into samples of its `format`, a packet at a time. It only moves forward.
class Packet_decoder {
public:
  virtual ~Packet_decoder() = default;

  /// The next packet, interleaved; empty from the end on. `frames` counts bytes of raw audio, samples of all
  /// channels together of Vorbis, and frames of FLAC. Throws `kvt::Error` when it meets damage.
  virtual Bytes decode(std::uint32_t frames) = 0;
};

/// The decoder for the audio's compression; `audio` must outlive it. Throws `kvt::Error` for MP3.
Unique<Packet_decoder> make_packet_decoder(const Audio& audio);
