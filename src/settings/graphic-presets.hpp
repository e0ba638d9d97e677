#pragma once
/// @file
/// Named bundles of graphics and frame-pacing settings. A preset acts at once and is saved with the other settings.

/// Vsync and every effect at its best.
void set_default_graphic_preset();

/// The cheapest effects and generous frame skipping.
void set_low_pc_graphic_preset();

/// The default's effects without vsync, a little above the monitor's rate, so that a screen recorder never waits for a
/// frame.
void set_high_quality_plus_stream_graphic_preset();
