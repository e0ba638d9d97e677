#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "core/game-settings.hpp"
#include "engine/sound/audio-io.hpp"
#include "engine/sound/sound-helper.hpp"
#include "engine/sound/sound-mgr-oal.hpp"
#include "engine/sound/sound-space.hpp"
#include "fixtures.hpp"
#include "support/expect.hpp"
#include "support/own-process.hpp"
#include "util/log.hpp"

using namespace std::chrono_literals;

namespace {

bool refuse_contexts = false;
std::atomic<bool> spoil_next_unqueue = false;

/// OpenAL reads its environment once, on its first use in a process, so the tests that need other drivers than the
/// silent one run in a process of their own.
class Sound : public testing::Test {
protected:
  Sound() { setenv("ALSOFT_DRIVERS", "null", 1); }
  ~Sound() override {
    refuse_contexts = false;
    spoil_next_unqueue = false;
  }

  void open_with(const Bytes& flac) {
    m_mgr = std::make_unique<Sound_mgr_oal>();
    m_mgr->add_audio("tone", load_flac(flac, "tone.flac"));
  }

  /// Makes the mix go to a file.
  void record_to(const Str& file) {
    write_text(m_dir.path() + "alsoft.conf",
               fmt::format("channels = stereo\nsample-type = int16\nfrequency = {}\nresampler = point\n"
                           "dither = false\noutput-limiter = false\n[wave]\nfile = {}\n",
                           fixture_rate, file));
    setenv("ALSOFT_CONF", (m_dir.path() + "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }

  Audio_id play(bool loop = true) { return m_mgr->play("tone", {}, {}, 1, loop); }

  void wait_for_end(Audio_id id) {
    while (m_mgr->is_playing(id))
      std::this_thread::sleep_for(10ms);
  }

  Temp_dir m_dir;
  Unique<Sound_mgr_oal> m_mgr;
};

} // namespace

/// Stands in front of OpenAL's own, as no setting makes that fail on a device that has opened.
extern "C" ALCcontext* alcCreateContext(ALCdevice* device, const ALCint* attributes) {
  const auto create = reinterpret_cast<LPALCCREATECONTEXT>(dlsym(RTLD_NEXT, "alcCreateContext"));
  return refuse_contexts ? nullptr : create(device, attributes);
}

/// Likewise: a negative count is an error to OpenAL. Only the worker makes this call.
extern "C" void alSourceUnqueueBuffers(ALuint source, ALsizei count, ALuint* buffers) {
  const auto unqueue = reinterpret_cast<LPALSOURCEUNQUEUEBUFFERS>(dlsym(RTLD_NEXT, "alSourceUnqueueBuffers"));
  unqueue(source, spoil_next_unqueue.exchange(false) ? -1 : count, buffers);
}

TEST_F(Sound, EveryShippedSoundPlays) {
  open_shipped_archive();
  load_sounds();
  ASSERT_FALSE(kvt::sound_device_error);

  Strs names{"sfx/UI/close.flac", "sfx/UI/select 2.flac"};
  for (int note = 1; note <= 11; ++note)
    names.push_back(fmt::format("sfx/UI/Tesvar guitar/{}.flac", note));
  for (int hit = 1; hit <= 4; ++hit) {
    names.push_back(fmt::format("sfx/hit/glass/{}.flac", hit));
    EXPECT_EQ(kvt::sound_mgr->find_audio(names.back()).channels, 1U) << "only mono sounds have a place";
  }
  const Str log = log_of([&] {
    for (const Str& name : names)
      EXPECT_NE(kvt::sound_mgr->play(name, {}, {}, 1, false), no_audio_id) << name;
  });
  EXPECT_EQ(log, "");
  // The manager is left to the program's exit, in mid-sound.
}

TEST_F(Sound, WithoutADeviceTheGameIsSilent) {
  if (test::ran_in_own_process())
    return;
  setenv("ALSOFT_DRIVERS", "absent", 1);
  open_shipped_archive();
  EXPECT_TRUE(has_text(log_of(&load_sounds), "Sound disabled"));
  EXPECT_TRUE(kvt::sound_device_error);
  EXPECT_EQ(kvt::sound_mgr->play("sfx/UI/close.flac", {}, {}, 1, false), no_audio_id);
}

TEST_F(Sound, ADeviceThatGivesNoContextIsAnError) {
  refuse_contexts = true;
  EXPECT_TRUE(has_text(error_of([] { Sound_mgr_oal{}; }), "alcCreateContext error"));
}

TEST_F(Sound, TheListenerMayStandAnywhereOnOrOffTheCanvas) {
  EXPECT_EQ(to_sound_space({512, 384}, -1), (Vec3{6, 4.5, -1}));
  Sound_mgr_oal sound;
  EXPECT_NO_THROW(sound.set_listener_pos(to_sound_space({3e38, 0})));
}

TEST_F(Sound, StopPausesAndRemoveEndsInAnyState) {
  open_with(encode_flac(tone(5000, 1), 1));
  EXPECT_EQ(m_mgr->play("tone", {}, {}, 0, false), no_audio_id);
  const Audio_id id = play();
  EXPECT_EQ(id, 1U);
  EXPECT_EQ(error_of([&] { m_mgr->set_amplify(id, 2); }), "need impl");

  m_mgr->stop(id);
  EXPECT_FALSE(m_mgr->is_playing(id));
  EXPECT_TRUE(has_text(log_of([&] { m_mgr->set_position(id, {}); }),
                       "attempt to change the position of a sound that is no longer playing (ID: 1)"));
  m_mgr->resume_all();
  EXPECT_TRUE(m_mgr->is_playing(id));

  m_mgr->stop_all();
  m_mgr->remove_all();
  m_mgr->resume_all();
  EXPECT_FALSE(m_mgr->is_playing(id));
  EXPECT_EQ(log_of([&] { m_mgr->remove(id); }), "");
}

TEST_F(Sound, FailedRemovedAndFinishedSoundsGiveTheirPlacesBack) {
  open_with(encode_flac(tone(500, 1), 1));
  // More failures than OpenAL has sources.
  for (int i = 0; i < 300; ++i)
    ASSERT_TRUE(has_text(error_of([&] { m_mgr->play("tone", {NAN, 0, 0}, {}, 1, false); }), "AL_POSITION"));
  EXPECT_EQ(error_of([&] { m_mgr->play("x", {}, {}, 1, false); }), "Sound \"x\" not finded in Sound Manager");

  for (Audio_id id = 1; id <= 100; ++id)
    ASSERT_EQ(play(), id);
  EXPECT_EQ(play(), no_audio_id);
  m_mgr->remove(7);
  EXPECT_EQ(play(false), 101U);
  while (play() == no_audio_id)
    std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(m_mgr->is_playing(101));
}

TEST_F(Sound, DamageMetByTheWorkerEndsOnlyThatSound) {
  Bytes flac = encode_flac(tone(100000, 1), 1);
  flac.resize(flac.size() * 3 / 4); // beyond the four packets that play decodes
  open_with(flac);
  const Audio_id other = play();
  EXPECT_TRUE(has_text(log_of([&] { wait_for_end(play(false)); }), "damaged FLAC data in \"tone.flac\""));
  EXPECT_TRUE(m_mgr->is_playing(other));
}

TEST_F(Sound, AnOpenALErrorInTheWorkerDropsOnlyThatSound) {
  open_with(encode_flac(tone(100000, 1), 1));
  const Audio_id other = play(); // a looping sound gives no buffer back
  spoil_next_unqueue = true;
  const Str log = log_of([&] { wait_for_end(play(false)); });
  EXPECT_TRUE(has_text(log, "sound dropped"));
  EXPECT_TRUE(has_text(log, "unqueue buffer - OAL invalid value"));
  EXPECT_TRUE(m_mgr->is_playing(other));

  // The worker lives on: it is what meets the error, a second time.
  spoil_next_unqueue = true;
  EXPECT_TRUE(has_text(log_of([&] { wait_for_end(play(false)); }), "sound dropped"));
}

TEST_F(Sound, CallsRaceTheWorkerSafely) {
  open_with(encode_flac(tone(900, 1), 1));
  kvt::log_config.stream_warning = false;
  Audio_id id = no_audio_id;
  const std::function<void()> calls[]{
      [&] { id = play(id % 2 == 0); }, [&] { m_mgr->set_pitch(id, 1.5f); },
      [&] { m_mgr->stop(id); },        [&] { m_mgr->resume(id - 1); },
      [&] { m_mgr->remove(id - 2); },  [&] { m_mgr->add_audio("tone", m_mgr->find_audio("tone")); },
  };
  for (int round = 0; round < 40; ++round)
    for (const auto& call : calls) {
      call();
      // The worker must get a turn between two calls, or the lock of the second would hide a race in the first.
      std::this_thread::sleep_for(11ms);
    }
  EXPECT_EQ(id, 40U);
}

TEST_F(Sound, AStreamedSoundReachesTheMixWithoutAGapOrClick) {
  if (test::ran_in_own_process())
    return;
  constexpr int frames = 16384 * 6 + 96; // ends on a whole period of the tone
  record_to(m_dir.path() + "mix.wav");
  open_with(encode_flac(tone(frames, 2), 2));
  wait_for_end(play(false));
  m_mgr.reset();

  Bytes wave = mem_from_file(m_dir.path() + "mix.wav");
  const Str_view marker = "data";
  wave.erase(wave.begin(), std::search(wave.begin(), wave.end(), marker.begin(), marker.end()) + 8);
  const auto mix = same_bytes_as<std::int16_t>(wave);

  int audible_frames = 0;
  int steepest = 0;
  for (std::size_t left = 2; left < mix.size(); left += 2) {
    audible_frames += std::abs(mix[left]) > 20 || std::abs(mix[left - 2]) > 20;
    steepest = std::max(steepest, std::abs(mix[left] - mix[left - 2]));
  }
  EXPECT_NEAR(audible_frames, frames, 100);
  EXPECT_LE(steepest, 520); // the tone's own slope is 8192 * pi / 50
}
