#pragma once
#include "core/image-fwd.hpp"
#include "util/types.hpp"
#include "util/vec.hpp"

/// Something extra that the player's ship can do. It starts at level 1; at level 0 the ship drops it.
class Ability {
public:
  virtual ~Ability() = default;

  /// The ability's id in `kvt::ability_table`.
  virtual int id() const = 0;
  /// Drawn under the ship.
  virtual void draw_before(Image&, Vec /*offset*/) const {}
  /// Drawn over the ship.
  virtual void draw_after(Image&, Vec /*offset*/) const {}
  virtual void update(Delta_time) {}
  virtual void on_upgrade() = 0;
  virtual void on_downgrade() = 0;

  int level() const { return m_lvl; }

protected:
  int m_lvl = 1;
};
