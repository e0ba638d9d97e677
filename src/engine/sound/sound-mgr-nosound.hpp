#pragma once
#include "engine/sound/sound-mgr.hpp"

/// Stands in when there is no audio device: it accepts every call, plays nothing and keeps nothing.
class Sound_mgr_nosound : public Sound_mgr {
public:
  Audio_id play(const Str&, Vec3, Vec3, real, bool) override { return no_audio_id; }
  void stop(Audio_id) override {}
  void resume(Audio_id) override {}
  void remove(Audio_id) override {}
  void stop_all() override {}
  void resume_all() override {}
  void remove_all() override {}
  bool is_playing(Audio_id) const override { return false; }

  void set_amplify(Audio_id, real) override {}
  void set_position(Audio_id, Vec3) override {}
  void set_velocity(Audio_id, Vec3) override {}
  void set_pitch(Audio_id, real) override {}

  void set_listener_pos(Vec3) override {}
  void set_listener_gain(real) override {}
  void set_doppler(real) override {}

  void add_audio(const Str&, const Audio&) override {}
  void add_audio(const Str&, Audio&&) override {}
  /// Always throws `kvt::Error`, since no audio is kept.
  const Audio& find_audio(const Str& name) const override;
};
