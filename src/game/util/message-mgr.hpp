#pragma once
#include <deque>
#include <functional>

#include "engine/graphic/image/image.hpp"
#include "engine/graphic/util/blend.hpp"
#include "util/types.hpp"
#include "util/veci.hpp"

/// A text that stays on the screen for a while.
struct Message {
  Seconds lifetime = 2.5;
  utf32 text{};                       ///< may hold line breaks
  std::function<utf32()> generator{}; ///< live text, appended whenever the message is measured or drawn
  std::function<void()> on_end{};     ///< runs when the message expires, not when it is pushed out, replaced or cleared
  blend_pf blend = &blend_diff;
  Pal8 color = pal8::white; ///< only white is supported
  std::uint32_t blink = 0;  ///< the period in frames; 0 is steady
  /// On the dark band along the bottom edge, where it can be read over any scene and no menu draws its rows, in place
  /// of the centred block. Its lines are not broken: the sender fits them to `Message_mgr::band_text_width`. A notice
  /// given again while it shows is shown once, so that the band does not grow with each repeat.
  bool on_band = false;
};

/// The timed messages, drawn over the scene as one centred block, the oldest on top. Those on the band are drawn apart,
/// stacked from the bottom edge up, the oldest on top, on a black band with a white top edge.
class Message_mgr {
public:
  static constexpr std::size_t max_messages = 22;
  /// The band's room between its text and its edges.
  static constexpr Veci band_margin{8, 5};

  /// How wide a line on the band may be.
  static int band_text_width(const Image& dst) { return dst.width() - 2 * band_margin.x; }

  /// Queues a message. When the list is full the oldest one gives way; a band message takes the place of any of the
  /// same text on the band.
  void print(const Message& msg);

  /// Ages the messages. End functions run after the pass, so they may print or clear.
  void update(Delta_time dt);

  void draw(Image& dst) const;
  /// The text of a message that is not on the band, as the block draws it into `dst`: one that would run past an edge
  /// is broken into lines no wider than the band's, which keep clear of the edges; one that fits is left as it is.
  utf32 block_text(const Message& msg, const Image& dst) const;
  void clear() { m_messages.clear(); }

  const std::deque<Message>& messages() const { return m_messages; }

private:
  void draw_block(Image& dst) const;
  void draw_band(Image& dst) const;

  std::deque<Message> m_messages;

  /// A text as broken for the block, for an image this wide.
  struct Broken_text {
    utf32 text;
    int width = 0;
    utf32 lines;
  };
  /// Breaking measures the line at every character, too slow to do again in every frame. These are the texts broken
  /// last, as many as the list holds messages for each of two widths (the fonts are made once, at start-up).
  mutable std::deque<Broken_text> m_broken;
};

namespace kvt {

/// Filled at start-up, before the first scene exists.
inline Unique<Message_mgr> message_mgr;

} // namespace kvt
