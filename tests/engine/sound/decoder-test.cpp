/*
 * Encodes generated samples to FLAC and Vorbis, decodes them again and compares sound and packet
 * sizes with the source. `decode_all` is the common path: it loads a file from memory, makes a
 * decoder for it and collects packets until an empty one marks the end. Errors from loading and
 * from decoding both pass through it, which the damage tests use. Other tests cover raw data, the
 * choice of format by file name and the conversion of floats to 16 bits.
 */
#include <random>

#include "engine/sound/audio-io.hpp"
#include "engine/sound/oal-format.hpp"
#include "engine/sound/packet-decoder.hpp"
#include "engine/sound/sound-helper.hpp"
#include "fixtures.hpp"
#include "support/expect.hpp"

namespace {

using Sizes = std::vector<std::size_t>;

struct Decoded {
  Bytes bytes;
  Sizes packet_sizes;
};

// The path matters as well as the bytes, since its extension selects the loader and its name
// appears in error messages.
Decoded decode_all(const Str& path, const Bytes& file) {
  const Audio audio = load_audio_from_memory({path, file});
  const auto decoder = make_packet_decoder(audio);
  Decoded decoded;
  for (Bytes packet; !(packet = decoder->decode(16384)).empty();) {
    decoded.bytes.insert(decoded.bytes.end(), packet.begin(), packet.end());
    decoded.packet_sizes.push_back(packet.size());
  }
  // Once at its end, a decoder must go on giving empty packets.
  EXPECT_TRUE(decoder->decode(16384).empty());
  return decoded;
}

std::vector<std::int16_t> noise(std::size_t count) {
  // Left at its default seed, so the samples are the same on every run.
  std::minstd_rand engine;
  std::vector<std::int16_t> samples(count);
  for (auto& sample : samples)
    sample = static_cast<std::int16_t>(engine());
  return samples;
}

} // namespace

TEST(Flac, GivesExactlyItsSourceAcrossPacketBorders) {
  for (const int channels : {1, 2}) {
    const auto source = noise(std::size_t{40000} * channels);
    const Decoded decoded = decode_all("a.FLAC", encode_flac(source, channels));
    const std::size_t frame = channels * sizeof(std::int16_t);
    // A packet holds 16384 frames whatever the channel count, and 40000 - 2 * 16384 = 7232 remain.
    // The encoder's blocks have 4000 frames, so the first packet ends 384 frames into the fifth
    // block and the decoder must carry the rest over.
    EXPECT_EQ(decoded.packet_sizes, (Sizes{16384 * frame, 16384 * frame, 7232 * frame}));
    EXPECT_EQ(same_bytes_as<std::int16_t>(decoded.bytes), source);
  }
}

TEST(Flac, OtherDepthsAreScaledOrRefused) {
  // 8-bit samples are multiplied by 256 to fill 16 bits, so 127 becomes 32512.
  const Bytes narrow = encode_flac(std::vector<std::int8_t>{-128, 1, 127}, 1);
  EXPECT_EQ(same_bytes_as<std::int16_t>(decode_all("a.flac", narrow).bytes),
            (std::vector<std::int16_t>{-32768, 256, 32512}));
  // 32-bit samples become floats, divided by 2^31: 2^30 gives 0.5.
  const Bytes wide = encode_flac(std::vector<std::int32_t>{INT32_MIN, 1 << 30}, 1);
  EXPECT_EQ(same_bytes_as<float>(decode_all("a.flac", wide).bytes), (std::vector{-1.f, 0.5f}));
  EXPECT_EQ(error_of([] { load_flac(encode_flac(Bytes(30), 1, 24), "a.flac"); }),
            "Error while reading FLAC sample format");
}

TEST(Vorbis, FollowsItsSourceInPacketsOfWholeFrames) {
  // 16384 samples hold 8192 frames of two channels, and 5461 of three.
  const struct {
    int channels;
    Sizes packet_sizes;
  } cases[]{{2, {65536, 65536, std::size_t{3616} * 8}}, {3, {65532, 65532, 65532, std::size_t{3617} * 12}}};
  for (const auto& [channels, packet_sizes] : cases) {
    const auto source = tone(20000, channels);
    const Bytes file = encode_vorbis(source, channels);
    // Counts frames, not the values of all channels together.
    EXPECT_EQ(load_vorbis(file, "a.ogg").samples, 20000U);

    const Decoded decoded = decode_all("a.ogg", file);
    ASSERT_EQ(decoded.packet_sizes, packet_sizes) << channels;
    const auto samples = same_bytes_as<float>(decoded.bytes);
    for (std::size_t i = 0; i < source.size(); ++i)
      ASSERT_NEAR(samples[i], source[i] / 32768.0, 0.03) << i;
  }
}

TEST(Decoders, AskedForNothingGiveNothing) {
  for (const File& file : {File("a.raw", Bytes(10, 7)), File("a.flac", encode_flac(tone(100, 2), 2)),
                           File("a.ogg", encode_vorbis(tone(100, 2), 2))}) {
    const Audio audio = load_audio_from_memory(file);
    const auto decoder = make_packet_decoder(audio);
    // An empty packet normally means the end, but a request for 0 must not use up the sound: the
    // next call still delivers.
    EXPECT_TRUE(decoder->decode(0).empty()) << file.get_path();
    EXPECT_FALSE(decoder->decode(16384).empty()) << file.get_path();
  }
  Audio opus;
  opus.compression = Audio::Compression::opus;
  EXPECT_TRUE(make_packet_decoder(opus)->decode(16384).empty()) << "Opus plays as silence";
}

TEST(Raw, PadsItsLastPacket) {
  const Decoded decoded = decode_all("a.raw", Bytes(16387, 7));
  EXPECT_EQ(decoded.packet_sizes, (Sizes{16384, 16384}));
  // The second packet holds 3 real bytes and is filled up to 16384. The filling must differ from
  // 7, or the count would be higher.
  EXPECT_EQ(std::count(decoded.bytes.begin(), decoded.bytes.end(), 7), 16387);
}

TEST(Sound_files, DamageIsAnErrorThatNamesTheFile) {
  const auto source = noise(100000);
  for (const auto& sample : {File("a.flac", encode_flac(source, 1)), File("a.ogg", encode_vorbis(source, 1))}) {
    const Str& path = sample.get_path();
    const auto cut_to = [&](std::size_t size) { return Bytes(sample.data.data(), sample.data.data() + size); };
    for (const Bytes& file : {Bytes{}, Bytes(500, 'x'), cut_to(30)})
      EXPECT_TRUE(has_text(error_of([&] { load_audio_from_memory({path, file}); }), "headers of \"" + path));

    // The zeros cover only the middle third. The headers at the front survive, so loading succeeds
    // and the error comes from decoding, with "data" in its text where the cases above have
    // "headers".
    Bytes holed = sample.data;
    std::fill_n(holed.data() + holed.size() / 3, holed.size() / 3, 0);
    EXPECT_TRUE(has_text(error_of([&] { decode_all(path, holed); }), "data in \"" + path));
  }
}

TEST(Vorbis, AWrongByteInTheHeadersIsRefused) {
  const Bytes file = encode_vorbis(tone(100, 1), 1);
  // Far enough to take in the comments, whose lengths the decoder would follow anywhere.
  for (std::size_t i = 0; i < 300; ++i) {
    // A fresh copy each time, so exactly one byte is wrong.
    Bytes damaged = file;
    damaged[i] ^= 0xFF;
    ASSERT_THROW(load_vorbis(damaged, "a.ogg"), kvt::Error) << i;
  }
}

TEST(Sound_files, AreChosenByFolderAndExtension) {
  EXPECT_TRUE(is_audio_file("music/audio/a.mp3"));
  for (const char* name : {"audio/A.OGG", "audio/.ogg", "audio/a.raw", "sfx/a.flac"})
    EXPECT_FALSE(is_audio_file(name)) << name;
  // The name settles the format before the contents count: these files are empty, yet the errors
  // speak of the format. An .mp3 name can pass `is_audio_file` and still have no loader.
  EXPECT_EQ(error_of([] { load_audio_from_memory({"a.mp3", {}}); }), "error format detection for audio file \"a.mp3\"");
  EXPECT_EQ(error_of([] { load_audio_from_memory({"a.opus", {}}); }), "need impl for Opus loader");
  EXPECT_EQ(error_of([] { load_audio_from_memory({}); }), "load_audio_from_memory: file.path is empty");
}

TEST(Oal_format, FloatsAreTruncatedAndClamped) {
  // 0.5 * 32767 = 16383.5 loses its fraction. Values out of range stop at 32767 or -32767, never
  // -32768, and NaN becomes 0.
  const Bytes packet = same_bytes_as<std::uint8_t>(std::vector{0.5f, -0.5f, 1.5f, -1e30f, std::nanf("")});
  EXPECT_EQ(same_bytes_as<std::int16_t>(convert_f32_to_s16(packet)),
            (std::vector<std::int16_t>{16383, -16383, 32767, -32767, 0}));
}
