/*
 * Counts the steps of one hold, the press being step 1, and tests the count against the timing.
 */
#include "game/menu/key-repeat.hpp"

Key_repeat::Event Key_repeat::poll(kvt::keycode key, Timing timing) {
  if (!is_pressed(key))
    return Event::none;

  if (is_just_pressed(key)) {
    m_hold_key = key;
    m_hold_ticks = 1;
    return Event::press;
  }

  // A key that takes over the hold starts at 0. With threshold 49 and period 18 the first repeat
  // comes at step 54.
  m_hold_ticks = m_hold_key == key ? m_hold_ticks + 1 : 0;
  m_hold_key = key;
  return m_hold_ticks > timing.threshold && m_hold_ticks % timing.period == 0 ? Event::repeat : Event::none;
}
