/*
 * Sends every key through `change`, which checks first that the effect still lives: sharing the
 * parameter does not keep its effect alive.
 */
#include "game/menu/item/epge-item.hpp"

#include "util/unicode.hpp"

Epge_menu_item::Epge_menu_item(std::weak_ptr<epge::Base> effect, Shared<epge::Param> param)
    : m_effect(std::move(effect)), m_param(std::move(param)) {}

utf32 Epge_menu_item::get_text() const {
  return m_effect.expired() ? m_param->title : setting_line(m_param->title, utf8_to_32(m_param->get_value()));
}

void Epge_menu_item::change(void (epge::Param::*operation)()) {
  if (!m_effect.expired())
    std::invoke(operation, *m_param);
}
