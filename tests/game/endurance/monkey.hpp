#pragma once
#include <map>

#include "support/dice.hpp"
#include "support/game/headless-game.hpp"

/// Plays at random, through the keys and typed text alone. When it leaves the game, the main menu opens again.
class Monkey {
public:
  /// It holds the keys of a flight for up to `longest_flight`, which decides how much of its time goes to the levels.
  Monkey(Headless_game& game, unsigned seed, Seconds longest_flight);

  /// Does one thing: picks a menu row, mashes keys, types a console line, flies for a while...
  void act();

  /// The steps so far, as a time at the usual update rate; the monkey may well have set another.
  Seconds time() const;
  /// How many frames each scene has drawn, by its name.
  const std::map<Str, int>& frames() const { return m_frames; }

private:
  void pick_row();
  void browse_rows();
  void turn_value();
  void mash_keys();
  void fly();
  void type_nonsense();
  void use_console();
  Str console_line();

  void tap(kvt::keycode key);
  void hold(const std::vector<kvt::keycode>& keys, int steps);
  void step();

  Headless_game& m_game;
  Dice m_dice;
  Seconds m_longest_flight;
  long m_steps = 0;
  Str m_drawn_scene;
  std::map<Str, int> m_frames;
};
