#include "game/util/replay.hpp"

#include "util/log.hpp"

Replay::Replay(const Str&, Mode) {
  log_warning("[TODO] need impl");
}

Replay::~Replay() {
  log_warning("[TODO] need impl");
}

// push and pop run in every update step, which would flood the warning stream.
void Replay::push(const Keys&) {
  log_debug("need impl");
}

std::optional<Replay::Keys> Replay::pop() {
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
