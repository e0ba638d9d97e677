#pragma once

#include "engine/sound/sound-mgr.hpp"

/// Plays through OpenAL. Every sound is streamed: a worker thread refills its buffers and drops it when it has
/// played out. At most 100 sounds exist at once; `play` starts no more.
class Sound_mgr_oal final : public Sound_mgr {
public:
  /// Throws `kvt::Error` when OpenAL cannot be started.
  Sound_mgr_oal();
  ~Sound_mgr_oal() override;

  Audio_id play(const Str& name, Vec3 position, Vec3 velocity, real amplify, bool loop) override;
  void stop(Audio_id id) override;
  void resume(Audio_id id) override;
  void remove(Audio_id id) override;
  void stop_all() override;
  void resume_all() override;
  void remove_all() override;
  bool is_playing(Audio_id id) const override;

  /// Throws `kvt::Error` for a playing sound: its gain is fixed.
  void set_amplify(Audio_id id, real amplify) override;
  void set_position(Audio_id id, Vec3 position) override;
  void set_velocity(Audio_id id, Vec3 velocity) override;
  void set_pitch(Audio_id id, real pitch) override;

  void set_listener_pos(Vec3 position) override;
  void set_listener_gain(real gain) override;
  void set_doppler(real factor) override;

  void add_audio(const Str& name, const Audio& audio) override;
  void add_audio(const Str& name, Audio&& audio) override;
  const Audio& find_audio(const Str& name) const override;

private:
  struct Impl;
  Unique<Impl> m_impl;
};
