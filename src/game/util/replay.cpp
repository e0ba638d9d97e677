#include "game/util/replay.hpp"

#include "util/error.hpp"
#include "util/log.hpp"

namespace {

/// Says on the debug stream that a step's operation does nothing: the first time that the stream is on to hear it.
void tell_once(bool& told) {
  if (told || !kvt::log_config.stream_debug)
    return;
  told = true;
  log_debug("need impl");
}

} // namespace

void Replay::Keys::push_back(kvt::keycode key) {
  kvt::require(m_count < m_keys.size(), "a replay step has room for {} keys", m_keys.size());
  m_keys[m_count++] = key;
}

Replay::Replay(const Str&, Mode) {
  log_warning("[TODO] need impl");
}

Replay::~Replay() {
  log_warning("[TODO] need impl");
}

// On the debug stream, as a warning every step would flood the log.
void Replay::push(const Keys&) {
  tell_once(m_push_told);
}

std::optional<Replay::Keys> Replay::pop() {
  tell_once(m_pop_told);
  return std::nullopt;
}

void Replay::close() {
  log_warning("[TODO] need impl");
}

utf32 Replay::warnings() const {
  log_warning("[TODO] need impl");
  return {};
}
