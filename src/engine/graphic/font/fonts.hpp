#pragma once
#include "engine/graphic/font/font.hpp"
#include "util/types.hpp"

/// The program's fonts. They are empty until `load_fonts` has run.
namespace graphic {
inline Unique<Font_base> font;           ///< proportional, 16 px: the usual text
inline Unique<Font_base> font_big;       ///< proportional, 32 px
inline Unique<Font_base> font_mono;      ///< 16 px, in cells 11 px wide
inline Unique<Font_base> microfont_down; ///< tiny, ASCII only, with small letters
inline Unique<Font_base> microfont_up;   ///< tiny, ASCII only, all capitals
} // namespace graphic

/// Fills the five holders from the resources. The colour tables must be loaded first.
void load_fonts();
