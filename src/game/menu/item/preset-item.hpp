#pragma once
#include "game/menu/item/item.hpp"

/// A list of the graphics presets. It always opens on the first one; every step through it applies a preset.
Shared<Menu_item> get_preset_list();
