/*
 * Brings up sound at start: it installs a manager, OpenAL or silent, then loads the audio
 * resources and hands them over under short names. The manager has to exist first, since it takes
 * ownership of each audio as it is loaded.
 */
#include "engine/sound/sound-helper.hpp"

#include "core/game-settings.hpp"
#include "core/resources.hpp"
#include "engine/sound/audio-io.hpp"
#include "engine/sound/sound-mgr-nosound.hpp"
#include "engine/sound/sound-mgr-oal.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

namespace {

constexpr Str_view audio_folder = "audio/";
constexpr real doppler_factor = 15;

Unique<Sound_mgr> make_sound_mgr() {
  try {
    // A failure anywhere in the construction lands in the handler, so the caller gets a usable
    // manager either way.
    return std::make_unique<Sound_mgr_oal>();
  } catch (const kvt::Error& error) {
    log_error("Error while initialize OpenAL sound system. Sound disabled");
    log_error("Details: {}", error.what());
    kvt::sound_device_error = true;
    return std::make_unique<Sound_mgr_nosound>();
  }
}

} // namespace

bool is_audio_file(const Str& name) {
  // The folder may stand anywhere in the name, not just at its start.
  if (name.find(audio_folder) == Str::npos)
    return false;
  const Str extension = get_ext(name);
  return extension == ".ogg" || extension == ".mp3" || extension == ".opus" || extension == ".flac";
}

void load_sounds() {
  log_info("загрузка звуков...");
  // OpenAL has one current context, which an earlier manager would take with it if it went after the new one came.
  kvt::sound_mgr.reset();
  kvt::sound_mgr = make_sound_mgr();
  kvt::sound_mgr->set_doppler(doppler_factor);

  Strs names = get_all_res_names(true);
  std::erase_if(names, [](const Str& name) { return !is_audio_file(name); });
  // The manager is already installed when this throws.
  kvt::require(!names.empty(), "file_names is empty (bad path or empty dir)");
  for (Str& name : names) {
    Audio audio = load_audio_from_memory(load_res(name));
    // Loading needs the full name, so the folder is cut only afterwards:
    // "audio/sfx/hit/glass/1.flac" is registered as "sfx/hit/glass/1.flac", the form that play
    // expects.
    delete_all(name, audio_folder);
    kvt::sound_mgr->add_audio(name, std::move(audio));
  }
  store_audio = std::make_unique<Store<Audio>>();
}
