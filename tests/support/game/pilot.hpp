#pragma once
#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "util/vec.hpp"

/// Plays as a person would, through the keys alone. It acts on what it saw a quarter of a second ago, keeps track of
/// the nearest threats only, misjudges their paths and expects them to fly straight.
class Pilot {
public:
  struct Skill {
    int steps_between_looks; ///< also its shortest key press
    std::size_t attention;   ///< how many threats it follows
    real place_error;        ///< in pixels, either way
    real velocity_error;     ///< as a share of the speed, either way
    real aim_error;          ///< in pixels, either way
    bool saves_energy;       ///< fires only at something
  };
  static constexpr Skill newcomer{36, 4, 8, 0.3f, 30, false};
  static constexpr Skill practised{24, 10, 4, 0.12f, 16, true};

  explicit Pilot(Skill skill = practised, unsigned seed = 1) : m_skill(skill), m_random(seed) {}

  /// Call before every update step.
  void fly();

private:
  struct Threat {
    Vec pos, velocity;
    real radius;
  };

  /// What one look took in, with every place moved on to the step in which the pilot gets to act on it.
  struct View {
    int due_step;
    std::vector<Threat> threats;
    std::optional<real> target_x;
    std::optional<real> safe_y; ///< the edge that the tutorial's sweep leaves free
  };

  struct Move;

  View look(Vec ship);
  void act(const View& view, Vec ship) const;
  static real danger_of(const Move& move, Vec ship, const std::vector<Threat>& threats);
  real error(real limit);

  Skill m_skill;
  std::minstd_rand m_random; ///< its own, so that it leaves the game's dice alone
  int m_step = 0;
  std::deque<View> m_views;
};
