#pragma once
// Turns sound files into `Audio`. Only the headers are read here; all failures throw `kvt::Error`.

#include "engine/sound/audio.hpp"
#include "util/file/file.hpp"

/// By the extension, in any case.
Audio::Compression detect_compression(const Str& path);

/// Picks the loader by the file's extension. A raw file is mono, unsigned 8-bit, at 44100 Hz.
Audio load_audio_from_memory(const File& file);

/// Takes 8, 16 and 32 bits a sample.
Audio load_flac(const Bytes& data, const Str& path);

Audio load_vorbis(const Bytes& data, const Str& path);

/// Always throws: there is no Opus decoder.
Audio load_opus(const Bytes& data, const Str& path);
