#pragma once
#include <array>
#include <optional>
#include <span>

#include "core/keys.hpp"
#include "util/types.hpp"

/// The place where a game's key input will be recorded and played back.
/// The game calls every operation at the right moment, but none touches a file yet: they only log.
class Replay {
public:
  enum class Mode { playback, record };

  /// The keys held in one update step, in the order of recording. There is room for each key once, so that the
  /// recording of a step allocates nothing.
  class Keys {
  public:
    /// Throws `kvt::Error` once every place is taken.
    void push_back(kvt::keycode key);
    std::span<const kvt::keycode> held() const { return {m_keys.data(), m_count}; }

  private:
    std::array<kvt::keycode, kvt::key_count> m_keys{};
    std::size_t m_count = 0;
  };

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

private:
  // push and pop run in every update step, so each says once that it does nothing.
  bool m_push_told = false;
  bool m_pop_told = false;
};

namespace kvt {
/// The replay of the running game; null outside a game and while replays are off.
inline Unique<Replay> replay;
} // namespace kvt
