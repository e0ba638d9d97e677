#pragma once
// The one line of text that the player is typing. The host fills it; the scene that asked for it reads it.

#include <cstdint>
#include <deque>
#include <optional>

#include "core/keys.hpp"
#include "util/types.hpp"

namespace kvt {

/// One thing that the player did to the line.
struct Text_edit {
  enum class Kind : std::uint8_t {
    insert, ///< `text` goes in at the cursor: typed characters or a paste
    clear,  ///< the line is emptied
    key,    ///< a press of the editing key `key`, which the scene that takes the text acts on
  };

  Kind kind = Kind::insert;
  utf32 text;
  keycode key = keycode::none;

  bool operator==(const Text_edit&) const = default;
};

/// How a physical key changed, as the host reports it.
enum class Key_change : std::uint8_t {
  press,
  repeat, ///< the keyboard repeats a key that is held
  release,
};

inline bool text_input_mode = false; ///< typed characters and pastes go into `text_input`
inline utf32 text_input;
inline int text_input_pos = 0; ///< the cursor, in characters; it may lie beyond the text until it is clamped
/// What the player did to the line while text entry was on and no step has taken yet, the oldest first. Between two
/// steps, as while a long one holds the game, keys pile up, and the key states show neither how often nor in which
/// order they came; but a correction typed before an Enter belongs to the line that the Enter ends.
inline std::deque<Text_edit> text_edits;

/// Brings the cursor into the text and returns it.
std::size_t clamp_text_cursor();

/// Replaces the line and puts the cursor at its end.
void set_text_input(utf32 text);

/// Inserts at the cursor and moves the cursor past the new characters.
void insert_text_input(std::u32string_view text);

/// The host's way in for a change of a physical key, once for each virtual key bound to it: it sets the key's state
/// (`report_key`), and while text entry is on, a press (not a repeat) of a key that edits the line joins `text_edits`.
/// Those keys are text deletion, left, right, up, down, enable, escape and the console key.
void report_key_change(keycode key, Key_change change);

/// The host's way in for typed characters and pastes, which count only while text entry is on. With nothing waiting
/// in `text_edits` they go straight into the line; otherwise they wait behind what came before them.
void type_text(std::u32string_view text);

/// The host's way in for the key that empties the line, which counts only while text entry is on. As `type_text`,
/// it acts at once or waits its turn.
void clear_typed_text();

/// The oldest edit of `text_edits`, for the scene that takes the text.
std::optional<Text_edit> take_text_edit();

} // namespace kvt
