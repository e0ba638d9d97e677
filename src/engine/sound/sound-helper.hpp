#pragma once

#include "core/store.hpp"
#include "engine/sound/audio.hpp"

/// Made by `load_sounds` and left empty: the sounds themselves live in the manager.
inline Unique<Store<Audio>> store_audio;

/// The start-up step that fills `kvt::sound_mgr` and registers every sound under its name without "audio/".
/// Without a device it installs the silent manager and sets `kvt::sound_device_error`.
/// Throws `kvt::Error` when there are no sounds or one cannot be loaded.
void load_sounds();

/// Whether `load_sounds` takes this resource for a sound.
bool is_audio_file(const Str& name);
