#pragma once
#include <optional>
#include <vector>

#include "core/keys.hpp"
#include "util/types.hpp"

/// The place where a game's key input will be recorded and played back.
/// The game calls every operation at the right moment, but none touches a file yet: they only log.
class Replay {
public:
  enum class Mode { playback, record };
  /// The keys held in one update step.
  using Keys = std::vector<kvt::keycode>;

  Replay(const Str& path, Mode mode);
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  void push(const Keys& keys);
  /// The keys of the next recorded step, if there is one.
  std::optional<Keys> pop();
  void close();
  /// What the player should know before trusting this replay; empty when all is well.
  utf32 warnings() const;
};

namespace kvt {
/// The replay of the running game; null outside a game and while replays are off.
inline Unique<Replay> replay;
} // namespace kvt
