/*
 * Builds the border once, from a copy of the content, so that drawing is just two inserts.
 */
#include "game/util/outlined-layer.hpp"

#include "engine/graphic/util/expand.hpp"
#include "engine/graphic/util/insert.hpp"
#include "engine/graphic/util/pixel-ops.hpp"

Outlined_layer::Outlined_layer(Image content, Border border) : m_content(std::move(content)), m_outline(m_content) {
  apply_table_inv_safe(m_outline);
  // Thin gets the cross alone, round a box and then a cross, square two boxes.
  if (border != Border::thin)
    expand_box(m_outline);
  if (border == Border::square)
    expand_box(m_outline);
  else
    expand_cross(m_outline, Image(m_outline));
}

void Outlined_layer::draw(Image& dst, Vec pos) const {
  insert(dst, m_outline, pos, blend_min);
  insert(dst, m_content, pos, blend_max);
}
