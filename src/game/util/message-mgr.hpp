#pragma once
#include <deque>
#include <functional>

#include "engine/graphic/util/blend.hpp"
#include "util/types.hpp"

/// A text that stays on the screen for a while.
struct Message {
  Seconds lifetime = 2.5;
  utf32 text{};                       ///< may hold line breaks
  std::function<utf32()> generator{}; ///< live text, appended whenever the message is measured or drawn
  std::function<void()> on_end{};     ///< runs when the message expires, but not when it is pushed out or cleared
  blend_pf blend = &blend_diff;
  Pal8 color = pal8::white; ///< only white is supported
  std::uint32_t blink = 0;  ///< the period in frames; 0 is steady
};

/// The timed messages, drawn over the scene as one centred block, the oldest on top.
class Message_mgr {
public:
  static constexpr std::size_t max_messages = 22;

  /// Queues a message. When the list is full the oldest one gives way.
  void print(const Message& msg);

  /// Ages the messages. End functions run after the pass, so they may print or clear.
  void update(Delta_time dt);

  void draw(Image& dst) const;
  void clear() { m_messages.clear(); }

  const std::deque<Message>& messages() const { return m_messages; }

private:
  std::deque<Message> m_messages;
};

namespace kvt {

/// Filled at start-up, before the first scene exists.
inline Unique<Message_mgr> message_mgr;

} // namespace kvt
