#pragma once

/// Saves the canvas into the screenshots folder, named by the local time and a random number.
/// A failure is only logged: a full disk must not end a running game.
void save_screenshot();
