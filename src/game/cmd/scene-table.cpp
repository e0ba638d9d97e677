/*
 * Pairs the name of each scene that the console can open with a function that makes it. The table
 * holds only names and function pointers, so no scene exists until a caller invokes a row's
 * `make`.
 */
#include "game/cmd/scene-table.hpp"

#include <array>

#include "game/scene/scene-bgp-select.hpp"
#include "game/scene/scene-cmd.hpp"
#include "game/scene/scene-debug.hpp"
#include "game/scene/scene-dummy.hpp"
#include "game/scene/scene-epge.hpp"
#include "game/scene/scene-game-pause.hpp"
#include "game/scene/scene-game.hpp"
#include "game/scene/scene-gameover.hpp"
#include "game/scene/scene-graphic.hpp"
#include "game/scene/scene-hud-select.hpp"
#include "game/scene/scene-main-menu.hpp"
#include "game/scene/scene-palette-select.hpp"

namespace {

// The constructor arguments are template arguments, so each instance is a function without
// parameters and fits the plain pointer in `Scene_entry`. They must therefore be compile-time
// constants, such as the `false` for `Scene_game`.
template <class Scene_type, auto... args>
Shared<Scene> make() {
  return std::make_shared<Scene_type>(args...);
}

// Completion takes the first row that fits, so a name stands before the longer ones that begin with it.
constexpr auto table = std::to_array<Scene_entry>({
    {"game", make<Scene_game, /*start_tutorial=*/false>},
    {"game pause", make<Scene_game_pause>},
    {"game over", make<Scene_gameover>},
    {"main menu", make<Scene_main_menu>},
    {"BGP select", make<Scene_bgp_select>},
    {"graphic", make<Scene_graphic>},
    {"palette select", make<Scene_palette_select>},
    {"HUD select", make<Scene_hud_select>},
    {"EPGE", make<Scene_epge>},
    {"debug", make<Scene_debug>},
    {"Scene_dummy", make<Scene_dummy>},
    {"CMD", make<Scene_cmd>},
});

} // namespace

// The span refers to a static table and stays valid for the whole run.
std::span<const Scene_entry> scene_table() {
  return table;
}
