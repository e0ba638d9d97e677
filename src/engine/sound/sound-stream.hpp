#pragma once

#include <AL/al.h>

#include <array>

#include "engine/sound/oal-format.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "util/vec.hpp"

/// One started sound: an OpenAL source that plays from a small ring of buffers, each holding one packet.
/// Ending the object silences it and frees all that it took. A failing OpenAL call throws `kvt::Error`.
class Sound_stream {
public:
  static constexpr int buffers_per_source = 4;
  static constexpr std::uint32_t packet_frames = 16384;

  /// Decodes and queues the first packets.
  explicit Sound_stream(Shared<const Audio> audio);

  void start(Vec3 position, Vec3 velocity, real amplify, bool loop);

  /// Gives each buffer that has played out the next packet.
  void refill();

  bool is_playing() const { return state() == AL_PLAYING; }
  bool is_finished() const { return state() == AL_STOPPED; }

  /// Each does nothing unless the sound is in the other state.
  void pause();
  void resume();

  void set_position(Vec3 position);
  void set_velocity(Vec3 velocity);
  void set_pitch(real pitch);

private:
  /// Owns the OpenAL objects, so that they are freed also when the constructor fails half-way.
  struct Handles {
    Handles() = default;
    ~Handles();
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;

    ALuint source = 0;
    std::array<ALuint, buffers_per_source> buffers{};
  };

  ALint state() const;
  Bytes next_packet();
  void fill(ALuint buffer);

  Shared<const Audio> m_audio;      ///< the decoder reads its bytes, even after the name is registered anew
  Unique<Packet_decoder> m_decoder; ///< empty once it has met damage
  const Oal_format& m_format;
  Handles m_handles;
};
