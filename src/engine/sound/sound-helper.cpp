#include "engine/sound/sound-helper.hpp"

#include "engine/sound/sound-mgr-nosound.hpp"
#include "util/log.hpp"

void load_sounds() {
  log_info("загрузка звуков...");
  kvt::sound_mgr = std::make_unique<Sound_mgr_nosound>();
}
