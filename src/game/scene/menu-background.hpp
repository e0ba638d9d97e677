#pragma once
#include "game/bgp/bgp.hpp"
#include "util/types.hpp"

/// The pattern that the setting `menu_bgp` names. An empty setting first gets a random name.
Shared<bgp::Bgp> make_menu_bgp();
