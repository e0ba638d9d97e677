/*
 * Pairs an audio's channel count and sample format with an OpenAL buffer format and the function
 * that brings packets into it. Float samples become 16-bit ones and the others pass unchanged, so
 * the converter and al_format of a row must agree.
 */
#include "engine/sound/oal-format.hpp"

#include <AL/al.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "util/error.hpp"
#include "util/math.hpp"

namespace {

constexpr std::array<Oal_format, 6> formats{{
    {1, Audio::Format::pcm_f32, AL_FORMAT_MONO16, &convert_f32_to_s16},
    {1, Audio::Format::pcm_s16, AL_FORMAT_MONO16, &copy_samples},
    {1, Audio::Format::pcm_u8, AL_FORMAT_MONO8, &copy_samples},
    {2, Audio::Format::pcm_f32, AL_FORMAT_STEREO16, &convert_f32_to_s16},
    {2, Audio::Format::pcm_s16, AL_FORMAT_STEREO16, &copy_samples},
    {2, Audio::Format::pcm_u8, AL_FORMAT_STEREO8, &copy_samples},
}};

} // namespace

const Oal_format& get_oal_format(const Audio& audio) {
  // An audio with more than two channels matches no row and ends in the error.
  for (const auto& row : formats)
    if (row.channels == audio.channels && row.format == audio.format)
      return row;
  kvt::fail("not finded OAL format for sound \"{}\"", audio.get_path());
}

Bytes convert_f32_to_s16(const Bytes& packet) {
  // Bytes short of a whole float are dropped: 10 bytes give 2 samples, so 4 bytes come out.
  const std::size_t count = packet.size() / sizeof(float);
  Bytes result(count * sizeof(std::int16_t));
  for (std::size_t i = 0; i < count; ++i) {
    float level = 0;
    std::memcpy(&level, &packet[i * sizeof level], sizeof level);
    // 0.5 gives 16383.5 and so 16383; -1 gives -32767, so -32768 never comes out.
    const auto sample = saturate_cast<std::int16_t>(std::clamp(level, -1.f, 1.f) * 32767.f);
    std::memcpy(&result[i * sizeof sample], &sample, sizeof sample);
  }
  return result;
}

Bytes copy_samples(const Bytes& packet) {
  return packet;
}
