#pragma once
// The one line of text that the player is typing. The host fills it; the scene that asked for it reads it.

#include "util/types.hpp"

namespace kvt {

inline bool text_input_mode = false; ///< typed characters and pastes go into `text_input`
inline utf32 text_input;
inline int text_input_pos = 0; ///< the cursor, in characters; it may lie beyond the text until it is clamped

/// Brings the cursor into the text and returns it.
std::size_t clamp_text_cursor();

/// Replaces the line and puts the cursor at its end.
void set_text_input(utf32 text);

/// Inserts at the cursor and moves the cursor past the new characters.
void insert_text_input(std::u32string_view text);

} // namespace kvt
