#pragma once
#include "core/text-input.hpp"

/// The edits of the line `kvt::text_input` that every scene that takes text makes alike: characters, pastes and
/// clearing from the host, deletion, which repeats when held, and moving the cursor. The scene takes the edits of
/// `kvt::text_edits` in the order typed and hands each to `apply`.
class Text_editor {
public:
  /// The deletion key held down: from step 120 of holding, one character every 6 steps. Call it once a step.
  /// The press itself comes as an edit.
  void repeat_erasing();

  /// Makes an edit of a text, a clear, the deletion key, left or right. False for the other keys, which are the
  /// scene's own.
  static bool apply(const kvt::Text_edit& edit);

private:
  unsigned m_erase_ticks = 0; ///< steps for which the deletion key has been down
};
