#pragma once
// The game from start-up to shutdown, without a window: `Game_app` and the tests run the very same code.
// It needs the canvas, the archive, the colour tables and every hook of core/hooks.hpp.

/// Loads the translation, fonts, settings and sounds, and queues the first scenes.
void start_game();

/// Ends the scenes, while the hooks that their destructors call still work.
void stop_game();
