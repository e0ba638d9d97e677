/*
 * Plays registered sounds through OpenAL and keeps them fed from a worker thread. A call to play
 * builds a Sound_stream from the shared audio and files it under a new id; from then on the worker
 * refills it every 50 ms and erases it once it has stopped or failed. The public methods and the
 * worker share one mutex, which covers the maps and also OpenAL's error flag, so a check cannot
 * pick up the other thread's error. Methods of Impl take no lock themselves and count on the
 * caller holding it.
 */
#include "engine/sound/sound-mgr-oal.hpp"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/sound/oal-device.hpp"
#include "engine/sound/sound-stream.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

namespace {

constexpr std::size_t max_sounds = 100;

/// Far shorter than any packet lasts, so no queue runs dry.
constexpr std::chrono::milliseconds refill_period{50};

} // namespace

/// The members end in reverse: the worker first, then the sounds, and the device last.
struct Sound_mgr_oal::Impl {
  Oal_device device;
  std::mutex mutex; ///< guards all below, and every OpenAL call with the error that it leaves
  // Shared, because a running stream keeps its audio when the name is registered again.
  std::unordered_map<Str, Shared<const Audio>> audios;
  std::map<Audio_id, Sound_stream> sounds;
  Audio_id last_id = no_audio_id;
  std::condition_variable_any wake;
  // Declared last, so that the thread starts when all that it uses exists. Its destructor asks for
  // a stop and joins, so no refill runs while the sounds and the device are torn down.
  std::jthread worker{[this](const std::stop_token& stop) { run_worker(stop); }};

  void run_worker(const std::stop_token& stop) {
    log_debug("Sound_mgr_oal: start update thread");
    std::unique_lock lock(mutex);
    // The wait releases the mutex, which lets other calls in between rounds. It returns false when
    // the period is over, which runs a round, and true on a stop request, which ends the thread at
    // once rather than after the period.
    while (!wake.wait_for(lock, stop, refill_period, [&] { return stop.stop_requested(); }))
      for (auto sound = sounds.begin(); sound != sounds.end();)
        sound = advance(sound->second) ? std::next(sound) : sounds.erase(sound);
  }

  /// Whether the sound goes on.
  static bool advance(Sound_stream& sound) {
    // An exception that left the thread function would end the program, so a failing sound costs
    // only itself.
    try {
      sound.refill();
      // A decoder at its end keeps giving empty packets, so the source plays out what is queued,
      // stops and is dropped here. A paused sound is not finished and stays.
      return !sound.is_finished();
    } catch (const std::exception& error) {
      log_error("sound dropped: {}", error.what());
      return false;
    }
  }

  const Shared<const Audio>& audio(const Str& name) const {
    const auto found = audios.find(name);
    kvt::require(found != audios.end(), "Sound \"{}\" not finded in Sound Manager", name);
    return found->second;
  }

  // The pointer holds only while the mutex is held, since the worker may erase the sound
  // afterwards.
  Sound_stream* find(Audio_id id) {
    const auto found = sounds.find(id);
    return found == sounds.end() ? nullptr : &found->second;
  }

  /// The sound if it plays now. Otherwise null, and a warning that begins with `attempt`.
  Sound_stream* playing(Audio_id id, Str_view attempt) {
    if (Sound_stream* sound = find(id); sound && sound->is_playing())
      return sound;
    log_warning("{} a sound that is no longer playing (ID: {})", attempt, id);
    return nullptr;
  }

  // Leaves the sound in the map, so stop_all can call it while walking over that map.
  void stop(Audio_id id) {
    if (Sound_stream* sound = playing(id, "attempt to stop"))
      sound->pause();
  }
};

Sound_mgr_oal::Sound_mgr_oal() : m_impl(std::make_unique<Impl>()) {}

// Defined here because Impl must be a complete type to be deleted.
Sound_mgr_oal::~Sound_mgr_oal() = default;

Audio_id Sound_mgr_oal::play(const Str& name, Vec3 position, Vec3 velocity, real amplify, bool loop) {
  // This comes before the lookup, so a silent call with an unknown name does not throw.
  if (amplify <= 0)
    return no_audio_id;

  const std::scoped_lock lock(m_impl->mutex);
  // Paused sounds count too, and so do finished ones until the worker's next round.
  if (m_impl->sounds.size() >= max_sounds) {
    log_debug("no more OAL buffer/source");
    return no_audio_id;
  }

  // The first id is 0 + 1 = 1. Should the counter ever wrap to 0, the maximum turns it into 1, so
  // no sound gets no_audio_id.
  const Audio_id id = std::max<Audio_id>(m_impl->last_id + 1, 1);
  // Builds the stream in place, as it can be neither copied nor moved. That decodes its first
  // packets under the lock. An unknown name or a failing constructor throws with the map
  // unchanged.
  const auto sound = m_impl->sounds.try_emplace(id, m_impl->audio(name)).first;
  try {
    sound->second.start(position, velocity, amplify, loop);
  } catch (...) {
    // A source that never started is not in the stopped state, so the worker would keep it forever
    // and it would use up one of the 100 places.
    m_impl->sounds.erase(sound);
    throw;
  }
  // Stored only on success, so a failed start uses up no id.
  return m_impl->last_id = id;
}

void Sound_mgr_oal::stop(Audio_id id) {
  const std::scoped_lock lock(m_impl->mutex);
  m_impl->stop(id);
}

void Sound_mgr_oal::resume(Audio_id id) {
  const std::scoped_lock lock(m_impl->mutex);
  // An unknown id is passed over without a warning, unlike in stop.
  if (Sound_stream* sound = m_impl->find(id))
    sound->resume();
}

void Sound_mgr_oal::remove(Audio_id id) {
  const std::scoped_lock lock(m_impl->mutex);
  // Erasing ends the stream, which frees its source and buffers; an unknown id changes nothing.
  m_impl->sounds.erase(id);
}

void Sound_mgr_oal::stop_all() {
  const std::scoped_lock lock(m_impl->mutex);
  for (const auto& [id, sound] : m_impl->sounds)
    m_impl->stop(id);
}

void Sound_mgr_oal::resume_all() {
  const std::scoped_lock lock(m_impl->mutex);
  for (auto& [id, sound] : m_impl->sounds)
    sound.resume();
}

void Sound_mgr_oal::remove_all() {
  const std::scoped_lock lock(m_impl->mutex);
  m_impl->sounds.clear();
}

bool Sound_mgr_oal::is_playing(Audio_id id) const {
  const std::scoped_lock lock(m_impl->mutex);
  const Sound_stream* sound = m_impl->find(id);
  return sound && sound->is_playing();
}

void Sound_mgr_oal::set_amplify(Audio_id id, real /*amplify*/) {
  const std::scoped_lock lock(m_impl->mutex);
  if (m_impl->playing(id, "attempt to change the volume of"))
    kvt::fail("need impl");
}

void Sound_mgr_oal::set_position(Audio_id id, Vec3 position) {
  const std::scoped_lock lock(m_impl->mutex);
  if (Sound_stream* sound = m_impl->playing(id, "attempt to change the position of"))
    sound->set_position(position);
}

void Sound_mgr_oal::set_velocity(Audio_id id, Vec3 velocity) {
  const std::scoped_lock lock(m_impl->mutex);
  if (Sound_stream* sound = m_impl->playing(id, "attempt to change the speed of"))
    sound->set_velocity(velocity);
}

void Sound_mgr_oal::set_pitch(Audio_id id, real pitch) {
  const std::scoped_lock lock(m_impl->mutex);
  // A paused sound gets the warning and the pitch.
  m_impl->playing(id, "an attempt to change the tone of");
  if (Sound_stream* sound = m_impl->find(id))
    sound->set_pitch(pitch);
}

void Sound_mgr_oal::set_listener_pos(Vec3 position) {
  const std::scoped_lock lock(m_impl->mutex);
  alListener3f(AL_POSITION, position.x, position.y, position.z);
  check_oal_error("alListener3f AL_POSITION");
}

void Sound_mgr_oal::set_listener_gain(real gain) {
  const std::scoped_lock lock(m_impl->mutex);
  alListenerf(AL_GAIN, gain);
  check_oal_error("alListenerf AL_GAIN");
}

void Sound_mgr_oal::set_doppler(real factor) {
  const std::scoped_lock lock(m_impl->mutex);
  alDopplerFactor(factor);
  check_oal_error("alDopplerFactor");
}

void Sound_mgr_oal::add_audio(const Str& name, const Audio& audio) {
  // The copy is made before the other overload takes the lock. Locking here as well would
  // deadlock, as the mutex is not recursive.
  add_audio(name, Audio(audio));
}

void Sound_mgr_oal::add_audio(const Str& name, Audio&& audio) {
  const std::scoped_lock lock(m_impl->mutex);
  m_impl->audios[name] = std::make_shared<const Audio>(std::move(audio));
}

const Audio& Sound_mgr_oal::find_audio(const Str& name) const {
  const std::scoped_lock lock(m_impl->mutex);
  // The reference outlives the lock. It stays good until the name is registered again, and after
  // that only while a stream still holds the old audio.
  return *m_impl->audio(name);
}
