#pragma once

/// The editing keys of the line `kvt::text_input`: deletion, which repeats when held, and moving the cursor.
/// The characters themselves come from the host.
class Text_editor {
public:
  /// Handles the keys of one update step: `update_erasing`, then `update_cursor`.
  void update();

  /// The deletion key, for the step. A caller with keys of its own may put those between the two.
  void update_erasing();
  /// Left and right.
  static void update_cursor();

private:
  unsigned m_erase_ticks = 0; ///< steps for which the deletion key has been down
};
