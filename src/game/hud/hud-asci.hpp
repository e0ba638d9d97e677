#pragma once
#include "engine/graphic/util/rect.hpp"
#include "game/hud/hud.hpp"

class Player;

/// Bars of '#' and a decimal score. Except on easy the text is solid: it pushes the ship up or aside, and a ship caught
/// between the growing energy bar and the score is crushed.
class Hud_asci final : public Hud {
public:
  Hud_asci();
  void draw(Image& dst) const override;
  void update(Delta_time dt) override;

private:
  struct Areas {
    Rect hp, energy, points;
  };

  static Areas make_areas(int hp_marks, int energy_marks, int score_digits);
  bool push_out(Player& player, const Rect& area, const Rect& old_area) const;
  bool is_squeezed() const;

  Areas m_areas;
  Rect m_ship_area; ///< before any push of the last update
};
