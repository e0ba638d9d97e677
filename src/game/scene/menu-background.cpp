/*
 * A name drawn here stays in `menu_bgp`, so later calls reuse it.
 */
#include "game/scene/menu-background.hpp"

#include "core/game-settings.hpp"
#include "game/bgp/registry.hpp"

Shared<bgp::Bgp> make_menu_bgp() {
  if (menu_bgp.empty())
    menu_bgp = bgp::rnd_name();
  return bgp::make(menu_bgp);
}
