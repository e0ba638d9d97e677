#pragma once
#include "game/menu/item/item.hpp"

/// A list of all test images that opens on the one in use. Every step through it sets `test_image_path`.
Shared<Menu_item> get_test_image_list();
