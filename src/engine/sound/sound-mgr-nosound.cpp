/*
 * Lookup must return a reference, so the silent manager can only throw.
 */
#include "engine/sound/sound-mgr-nosound.hpp"

#include "util/error.hpp"

const Audio& Sound_mgr_nosound::find_audio(const Str&) const {
  throw kvt::Error("called find_audio in nosound mode");
}
