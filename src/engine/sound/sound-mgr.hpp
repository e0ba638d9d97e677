#pragma once
#include <cstdint>

#include "util/types.hpp"
#include "util/vec.hpp"

struct Audio;

/// Names one started sound. Ids count up from 1.
using Audio_id = std::uint64_t;
/// What `Sound_mgr::play` returns when it starts nothing.
inline constexpr Audio_id no_audio_id = 0;

/// Keeps the loaded sounds by name and plays them. Call it from the main thread only.
/// Positions are canvas pixels scaled so that the longer side spans 6 units.
class Sound_mgr {
public:
  virtual ~Sound_mgr() = default;

  /// Starts the audio registered as `name`, for example "sfx/hit/glass/1.flac".
  virtual Audio_id play(const Str& name, Vec3 position, Vec3 velocity, real amplify, bool loop) = 0;
  /// Pauses a sound; `resume` continues it from the same place.
  virtual void stop(Audio_id id) = 0;
  virtual void resume(Audio_id id) = 0;
  /// Silences a sound for good.
  virtual void remove(Audio_id id) = 0;
  virtual void stop_all() = 0;
  virtual void resume_all() = 0;
  virtual void remove_all() = 0;
  /// True while the sound is neither paused nor finished.
  virtual bool is_playing(Audio_id id) const = 0;

  virtual void set_amplify(Audio_id id, real amplify) = 0;
  virtual void set_position(Audio_id id, Vec3 position) = 0;
  virtual void set_velocity(Audio_id id, Vec3 velocity) = 0;
  virtual void set_pitch(Audio_id id, real pitch) = 0;

  virtual void set_listener_pos(Vec3 position) = 0;
  /// The master volume.
  virtual void set_listener_gain(real gain) = 0;
  virtual void set_doppler(real factor) = 0;

  /// Registers `audio`, replacing an earlier one of that name.
  virtual void add_audio(const Str& name, const Audio& audio) = 0;
  virtual void add_audio(const Str& name, Audio&& audio) = 0;
  /// Throws `kvt::Error` when nothing is registered as `name`.
  virtual const Audio& find_audio(const Str& name) const = 0;
};

namespace kvt {

/// Filled once by `load_sounds`, before the first scene exists.
inline Unique<Sound_mgr> sound_mgr;

} // namespace kvt
