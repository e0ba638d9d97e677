/*
 * Opens the default audio device, makes a context current on it and turns OpenAL's error flag into
 * exceptions. The context has to be current before any other al call can work. A check reports
 * what went wrong since the flag was last read, so it belongs right after the call that it names.
 */
#include "engine/sound/oal-device.hpp"

#include <AL/al.h>

#include "util/error.hpp"
#include "util/log.hpp"

namespace {

Str_view error_name(ALenum error) {
  switch (error) {
    case AL_INVALID_NAME: return "OAL invalid name";
    case AL_INVALID_ENUM: return "OAL invalid enum";
    case AL_INVALID_VALUE: return "OAL invalid value";
    case AL_INVALID_OPERATION: return "OAL invalid operation";
    case AL_OUT_OF_MEMORY: return "OAL out of memory";
    default: return "OAL no errors";
  }
}

} // namespace

void check_oal_error(Str_view call) {
  // Reading the error also clears it, so one failure is reported once.
  const ALenum error = alGetError();
  kvt::require(error == AL_NO_ERROR, "error in OAL function: {} - {}", call, error_name(error));
}

Oal_device::Oal_device() {
  log_debug("init OpenAL");
  m_device.reset(alcOpenDevice(nullptr));
  if (!m_device)
    kvt::fail("alcOpenDevice error {}", error_name(alGetError()));

  m_context.reset(alcCreateContext(m_device.get(), nullptr));
  if (!m_context || !alcMakeContextCurrent(m_context.get()))
    kvt::fail("alcCreateContext error {}", alcGetString(m_device.get(), alcGetError(m_device.get())));

  log_debug("EAX 2.0 support: {}", alIsExtensionPresent("EAX2.0") ? "yes" : "no");
  alGetError(); // no stale error may reach the first check
}

// A current context cannot be destroyed, so it is detached before the members go: first the
// context, then the device.
Oal_device::~Oal_device() {
  log_debug("disable OpenAL\n");
  alcMakeContextCurrent(nullptr);
}
