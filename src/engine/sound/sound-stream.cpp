/*
 * Streams one audio through an OpenAL source with four buffers that go round. The constructor
 * decodes and queues the first four packets, start sets the source up and plays it, and refill,
 * called again and again, moves each played buffer to the back of the queue with new data. After
 * the end or a decoding error the packets are empty, so the queue runs out and the source stops by
 * itself. OpenAL's error flag is shared, so calls must not overlap with other OpenAL work.
 */
#include "engine/sound/sound-stream.hpp"

#include "engine/sound/oal-device.hpp"
#include "util/error.hpp"
#include "util/log.hpp"

Sound_stream::Handles::~Handles() {
  // Deleting the source stops it and lets go of its buffers, so it comes first.
  if (source != 0)
    alDeleteSources(1, &source);
  // Buffers that were never made are still 0, a name that OpenAL ignores when deleting.
  alDeleteBuffers(buffers_per_source, buffers.data());
}

// The audio is stored first because the decoder reads from it. The decoder and the format come
// before any OpenAL object, so an unsupported audio throws before one is made.
Sound_stream::Sound_stream(Shared<const Audio> audio)
    : m_audio(std::move(audio)), m_decoder(make_packet_decoder(*m_audio)), m_format(get_oal_format(*m_audio)) {
  alGenSources(1, &m_handles.source);
  check_oal_error("alGenSources");
  alGenBuffers(buffers_per_source, m_handles.buffers.data());
  check_oal_error("alGenBuffers");
  // Raw 16-bit stereo at 44100 Hz gets 16384 bytes a buffer, which is 4096 frames or about 93 ms,
  // so four hold about 0.37 s. A short sound leaves the later buffers empty.
  for (const ALuint buffer : m_handles.buffers)
    fill(buffer);
  alSourceQueueBuffers(m_handles.source, buffers_per_source, m_handles.buffers.data());
  check_oal_error("alSourceQueueBuffers");
}

void Sound_stream::start(Vec3 position, Vec3 velocity, real amplify, bool loop) {
  alSourcef(m_handles.source, AL_GAIN, amplify);
  check_oal_error("alSourcef AL_GAIN");
  set_position(position);
  set_velocity(velocity);
  alSourcei(m_handles.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  check_oal_error("alSourcei AL_LOOPING");
  // This belongs to the context, not to the source; each start sets the same value.
  alDistanceModel(AL_INVERSE_DISTANCE);
  check_oal_error("alDistanceModel");
  alSourcePlay(m_handles.source);
  check_oal_error("alSourcePlay");
}

void Sound_stream::refill() {
  ALint processed = 0;
  alGetSourcei(m_handles.source, AL_BUFFERS_PROCESSED, &processed);
  check_oal_error("alGetSourcei AL_BUFFERS_PROCESSED");
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    // A buffer cannot take new data while it is queued. The oldest comes off first and goes back
    // on at the end, so the packets stay in order.
    alSourceUnqueueBuffers(m_handles.source, 1, &buffer);
    check_oal_error("unqueue buffer");
    fill(buffer);
    alSourceQueueBuffers(m_handles.source, 1, &buffer);
    check_oal_error("re-enqueueing buffer to source");
  }
}

void Sound_stream::pause() {
  // OpenAL ignores a pause of a source that is not playing, so the state needs no check.
  alSourcePause(m_handles.source);
  check_oal_error("alSourcePause source");
}

void Sound_stream::resume() {
  // Playing a source that is not paused would start its queue from the beginning.
  if (state() != AL_PAUSED)
    return;
  alSourcePlay(m_handles.source);
  check_oal_error("alSourcePlay source");
}

void Sound_stream::set_position(Vec3 position) {
  alSource3f(m_handles.source, AL_POSITION, position.x, position.y, position.z);
  check_oal_error("alSource3f AL_POSITION");
}

void Sound_stream::set_velocity(Vec3 velocity) {
  alSource3f(m_handles.source, AL_VELOCITY, velocity.x, velocity.y, velocity.z);
  check_oal_error("alSource3f AL_VELOCITY");
}

void Sound_stream::set_pitch(real pitch) {
  alSourcef(m_handles.source, AL_PITCH, pitch);
  check_oal_error("alSourcef AL_PITCH");
}

ALint Sound_stream::state() const {
  ALint value = 0;
  alGetSourcei(m_handles.source, AL_SOURCE_STATE, &value);
  check_oal_error("alGetSourcei AL_SOURCE_STATE");
  return value;
}

Bytes Sound_stream::next_packet() {
  try {
    if (m_decoder)
      return m_decoder->decode(packet_frames);
  } catch (const kvt::Error& error) {
    // What is queued still plays; the empty packets after it end the sound.
    log_error("{}", error.what());
    // Without a decoder, later calls skip the damaged data and the error is logged just once.
    m_decoder.reset();
  }
  return {};
}

void Sound_stream::fill(ALuint buffer) {
  // An empty packet still goes through the converter and gives a buffer of zero length.
  const Bytes data = m_format.convert(next_packet());
  alBufferData(buffer, m_format.al_format, data.data(), static_cast<ALsizei>(data.size()),
               static_cast<ALsizei>(m_audio->frequency));
  check_oal_error("alBufferData");
}
