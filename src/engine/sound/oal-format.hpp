#pragma once
// From a decoder's packets to the four buffer formats that every OpenAL has.

#include "engine/sound/audio.hpp"

/// Turns a packet into the bytes of a buffer.
using Sample_converter = Bytes (*)(const Bytes& packet);

struct Oal_format {
  std::uint32_t channels;
  Audio::Format format;
  int al_format;
  Sample_converter convert;
};

/// The row of a constant table, so it outlives every thread. Throws `kvt::Error` when there is none.
const Oal_format& get_oal_format(const Audio& audio);

/// Scales by 32767 and truncates. Samples beyond +-1 are clamped.
Bytes convert_f32_to_s16(const Bytes& packet);

Bytes copy_samples(const Bytes& packet);
