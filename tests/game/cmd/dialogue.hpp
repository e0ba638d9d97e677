#pragma once
// Talking to the console of a running `Headless_game`, and reading its answers off the screen.

#include <gtest/gtest.h>

#include "game/cmd/cmd.hpp"

/// Takes the messages off the screen and joins them with " | ". The report of a `kvt::Error` is cut down to "! " and
/// its message, that of any other exception to "!!".
Str take_answers();

/// Runs a line on a clear screen and takes the answers.
Str ask(const Str& line);

struct Exchange {
  Str line;
  Str answers;
};

/// Runs the lines in turn and checks the answers to each.
void expect_dialogue(std::initializer_list<Exchange> exchanges);

/// Puts the shipped archive where `restart` looks for it: the temporary install has none.
void install_archive();
