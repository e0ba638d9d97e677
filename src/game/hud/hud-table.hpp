#pragma once
#include <functional>
#include <map>

#include "game/hud/hud.hpp"

using Hud_maker = std::function<Unique<Hud>()>;

/// Every HUD by its upper-case name.
extern const std::map<Str, Hud_maker> g_huds;

/// Makes the HUD of that name, in any letter case. An unknown name gives a warning and the ASCI HUD.
Unique<Hud> make_hud(const Str& name);
