#pragma once
/// Short walks through a started game that put its files to use.
#include "support/game/headless-game.hpp"

/// In a running level, lets one entity of every kind live and die.
void fight_every_kind(Headless_game& game);

/// Opens every menu scene, moves through its rows and turns their values.
void tour_menus(Headless_game& game);

/// Shows every layer of the space level's background, lets it scroll and draws it.
void draw_space_background();

/// Starts both levels, shows all of the space background, and fights every kind.
void tour_levels(Headless_game& game);

/// Draws every background pattern.
void tour_patterns(Headless_game& game);

/// Plays every sound.
void tour_sounds(Headless_game& game);
