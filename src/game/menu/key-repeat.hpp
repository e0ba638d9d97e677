#pragma once
#include "core/keys.hpp"

/// Turns a held key into repeated presses. Only one hold is counted at a time: two keys held together keep taking the
/// count from each other, so neither repeats.
class Key_repeat {
public:
  /// A key repeats in every step of its hold that is above `threshold` and a multiple of `period`.
  struct Timing {
    unsigned threshold;
    unsigned period;
  };
  enum class Event { none, press, repeat };

  /// What `key` does in this update step. Call it once per key and step.
  Event poll(kvt::keycode key, Timing timing);
  /// Forgets the hold.
  void reset() { *this = {}; }

private:
  kvt::keycode m_hold_key{};
  unsigned m_hold_ticks = 0;
};
