#pragma once
#include "engine/sound/sound-mgr-nosound.hpp"

/// A silent sound manager that notes what it is asked to do.
class Sound_recorder final : public Sound_mgr_nosound {
public:
  struct Sound {
    Str name;
    Vec3 position;
    real amplify;
  };

  /// Makes a new recorder the program's sound manager.
  static Sound_recorder& install() {
    kvt::sound_mgr = std::make_unique<Sound_recorder>();
    return static_cast<Sound_recorder&>(*kvt::sound_mgr);
  }

  Audio_id play(const Str& name, Vec3 position, Vec3, real amplify, bool) override {
    played.push_back({name, position, amplify});
    return played.size();
  }
  void stop_all() override { paused = true; }
  void resume_all() override { paused = false; }
  void remove_all() override { played.clear(); }

  std::vector<Sound> played;
  bool paused = false;
};
