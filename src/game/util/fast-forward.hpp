#pragma once

/// Switches `kvt::fast_forward`, which trades picture quality for update steps: on saves the frame and effect settings
/// and turns them down, off puts the saved ones back. Asking for the present state does nothing.
void set_fast_forward(bool on);
