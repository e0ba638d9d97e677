#pragma once
#include "game/entity/entity-loader.hpp"
#include "game/entity/player/player.hpp"
#include "game/entity/util/anim-info.hpp"
#include "game/entity/util/collidable-info.hpp"
#include "util/timer.hpp"

/// The ship. The arrow keys steer it, the focus key makes it slow and its fire narrow, and every shot costs energy,
/// which comes back by itself. Its contour and its stars show how much energy is left. Ramming deals its hit points as
/// damage.
class Player_dark final : public Player {
public:
  class Loader;

  void update(Delta_time dt) override;
  void draw(Image& dst, Vec offset) override;

private:
  /// Speeds are in pixels per second.
  struct Settings {
    real max_speed{};
    real focus_speed{};
    real boost_up{};   ///< a factor on the speed while flying up unfocused
    real boost_down{}; ///< and while flying down
    Seconds shoot_period{};
    std::int64_t shoot_price{};  ///< energy for one bullet
    std::int64_t energy_regen{}; ///< energy for one update step
    std::uint32_t shoot_count{}; ///< bullets in a volley
    real spread_deg{};
    real focused_spread_deg{};
    real shoot_speed{};
    real blink_level{};     ///< from this much energy down, the contour fades
    real window_star_len{}; ///< the longest ray of a star
  };

  void steer(bool focus);
  void boost(real factor);
  void fire_volley(bool focus);
  void fire_bullet(real spread_deg);
  void blink_contour();
  void draw_stars(Image& dst) const;
  real energy_ratio() const;

  Settings m_settings;
  Timer m_shoot_timer;
};

/// The type "player.boo.dark". The ship that it makes becomes the manager's player, and starts without energy.
class Player_dark::Loader final : public Entity_loader {
public:
  /// Throws `kvt::Error` without "shoot", or without an "animation" that shows something.
  explicit Loader(const json& entry);
  Entity* operator()(Entity* master, Vec pos) override;

private:
  void load_shooting(const json& shoot);

  Collidable_info m_collidable_info;
  Anim_info m_anim_info;
  Settings m_settings;
  real m_force{};
  real m_focus_force{};
  std::int64_t m_fuel{};
  std::int64_t m_energy_max{};
};
