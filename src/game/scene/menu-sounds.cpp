/*
 * Each callback plays one sound file through the sound manager and ignores the item it is given.
 */
#include "game/scene/menu-sounds.hpp"

#include <fmt/core.h>

#include "engine/sound/sound-mgr.hpp"
#include "util/random.hpp"

void play_select_sound(Menu_item&) {
  kvt::sound_mgr->play("sfx/UI/close.flac", {}, {}, 1, false);
}

void play_tick_sound(Menu_item&) {
  kvt::sound_mgr->play("sfx/UI/select 2.flac", {}, {}, 1, false);
}

void play_note_sound(Menu_item&) {
  constexpr unsigned note_count = 11;
  constexpr real amplify = 0.3f;
  // The added 1 makes a draw of 0 name the file "1.flac".
  const Str note = fmt::format("sfx/UI/Tesvar guitar/{}.flac", 1 + rand_fast(note_count - 1));
  kvt::sound_mgr->play(note, {}, {}, amplify, false);
}
