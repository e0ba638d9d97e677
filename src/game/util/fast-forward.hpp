#pragma once
#include "util/snapshot.hpp"

/// Switches `kvt::fast_forward`, which trades picture quality for update steps: on saves the frame and effect settings
/// and turns them down, off puts the saved ones back. Asking for the present state does nothing.
void set_fast_forward(bool on);

/// While fast forward is on, the settings that its end brings back: a test puts them back when it ends.
Snapshot save_fast_forward_record();
void restore_fast_forward_record(const Snapshot& saved);
