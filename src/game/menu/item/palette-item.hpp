#pragma once
#include "game/menu/item/item.hpp"

/// A list of all palettes that opens on the one in use. Every step through it applies a palette.
Shared<Menu_item> get_palette_list();
