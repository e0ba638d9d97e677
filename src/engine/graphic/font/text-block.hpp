#pragma once
#include "engine/graphic/font/font.hpp"
#include "engine/graphic/util/rect.hpp"
#include "util/types.hpp"

/// Breaks `text` at spaces into lines narrower than `area.x`, and ends it with "..." where it would reach the height
/// `area.y`. A word is never split: one that is too wide gets a line of its own and overflows.
utf32 wrap_text(Text_view text, const Font_base& font, Veci area);

/// Breaks each line of `text` that is wider than `width` into lines that are not: after the last of `breaks` that the
/// line holds, or where it is full when it holds none, so that a path or a word longer than a line fits too. When a
/// space may break a line, the spaces where one does are dropped, and no break leaves a line empty; nothing else is
/// dropped.
utf32 break_lines(Text_view text, const Font_base& font, int width, Text_view breaks = U" /");

/// Draws `text` wrapped into `rect`. The margin moves the text right and down; the right and bottom edges get none.
void draw_text_block(Image& dst, Text_view text, const Font_base& font, const Rect& rect, Veci margin = {});

/// `text` on a black picture of its own size, with `margin` more pixels on every side.
Image text_picture(Text_view text, const Font_base& font, int margin = 0);
