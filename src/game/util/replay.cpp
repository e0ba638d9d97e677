#include "game/util/replay.hpp"

#include <utility>

#include "util/error.hpp"
#include "util/log.hpp"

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
  if (!std::exchange(m_push_told, true))
    log_debug("need impl");
}

std::optional<Replay::Keys> Replay::pop() {
  if (!std::exchange(m_pop_told, true))
    log_debug("need impl");
  return std::nullopt;
}

void Replay::close() {
  log_warning("[TODO] need impl");
}

utf32 Replay::warnings() const {
  log_warning("[TODO] need impl");
  return {};
}
