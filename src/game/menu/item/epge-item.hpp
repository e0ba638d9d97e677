#pragma once
#include "engine/graphic/epge/epge.hpp"
#include "game/menu/item/item.hpp"

/// One parameter of a post-effect. A held key moves it by its fast step.
/// The parameter points into the effect, so once that is gone the line shows no value and ignores the keys.
class Epge_menu_item final : public Menu_item {
public:
  Epge_menu_item(std::weak_ptr<epge::Base> effect, Shared<epge::Param> param);

  void enable() override { change(&epge::Param::default_action); }
  void plus() override { change(&epge::Param::plus); }
  void plus_hold() override { change(&epge::Param::fast_plus); }
  void minus() override { change(&epge::Param::minus); }
  void minus_hold() override { change(&epge::Param::fast_minus); }
  utf32 get_text() const override;
  utf32 get_description() const override { return m_param->desc; }

private:
  void change(void (epge::Param::*operation)());

  std::weak_ptr<epge::Base> m_effect;
  Shared<epge::Param> m_param;
};
