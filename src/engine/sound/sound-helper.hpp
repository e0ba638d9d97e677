#pragma once

/// The start-up step that fills `kvt::sound_mgr`.
void load_sounds();
