/*
 * Checks that the silent manager accepts a sound, answers `play` with `no_audio_id` and throws
 * when asked for the sound.
 */
#include "engine/sound/sound-mgr-nosound.hpp"

#include "engine/sound/audio.hpp"
#include "support/expect.hpp"

TEST(SilentSound, PlaysAndKeepsNothing) {
  Sound_mgr_nosound sound;
  sound.add_audio("beep", Audio{});
  EXPECT_EQ(sound.play("beep", {}, {}, 1, true), no_audio_id);
  EXPECT_EQ(error_of([&] { sound.find_audio("beep"); }), "called find_audio in nosound mode");
}
