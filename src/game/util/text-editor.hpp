#pragma once

/// The editing keys of the line `kvt::text_input`: deletion, which repeats when held, and moving the cursor.
/// The characters themselves come from the host.
class Text_editor {
public:
  /// Handles the keys of one update step.
  void update();

private:
  void update_erasing();

  unsigned m_erase_ticks = 0; ///< steps for which the deletion key has been down
};
