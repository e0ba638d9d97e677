#pragma once
#include <deque>

#include "core/image-fwd.hpp"
#include "util/types.hpp"

/// The panel of timing figures in the top left corner.
class Debug_overlay {
public:
  /// Takes this frame's sample, and gives the panel's text.
  Str sample_text();

  /// Takes this frame's sample, and draws the panel.
  void draw(Image& dst);

private:
  std::deque<float> m_history; ///< how many frames a second each recent frame's work would allow
  int m_widest = 0;            ///< the panel never shrinks, so that it does not jitter
};

/// Draws the program's own panel.
void draw_debug_overlay(Image& dst);
