#pragma once
// The one line of text that the player is typing. The host fills it; the scene that asked for it reads it.

#include <deque>
#include <optional>

#include "util/types.hpp"

namespace kvt {

inline bool text_input_mode = false; ///< typed characters and pastes go into `text_input`
inline utf32 text_input;
inline int text_input_pos = 0; ///< the cursor, in characters; it may lie beyond the text until it is clamped
/// The lines that an Enter has ended and no step has taken yet, the oldest first. While a long step holds the game,
/// the keys pile up, and one key state could show only one of the Enters among them.
inline std::deque<utf32> text_input_lines;

/// Brings the cursor into the text and returns it.
std::size_t clamp_text_cursor();

/// Replaces the line and puts the cursor at its end.
void set_text_input(utf32 text);

/// Inserts at the cursor and moves the cursor past the new characters.
void insert_text_input(std::u32string_view text);

/// The host's answer to an Enter: the line joins `text_input_lines`, and what is typed next starts a new one.
void end_text_input_line();

/// The oldest line that an Enter has ended, for a scene to take once a step. An Enter that the host has not turned
/// into a line, as one that went down before text entry began, ends the line as it stands.
std::optional<utf32> take_entered_line();

} // namespace kvt
