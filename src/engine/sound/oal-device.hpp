#pragma once

#include <AL/alc.h>

#include "util/types.hpp"

/// Throws `kvt::Error` when the last OpenAL call, named `call`, failed.
void check_oal_error(Str_view call);

/// The default audio device with a context that is current for as long as the object lives.
class Oal_device {
public:
  /// Throws `kvt::Error` when there is no device or no context can be made on it.
  Oal_device();
  ~Oal_device();

private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> m_device{nullptr, &alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> m_context{nullptr, &alcDestroyContext};
};
