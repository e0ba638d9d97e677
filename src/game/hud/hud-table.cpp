/*
 * Turns a HUD's name into a new HUD object, and falls back on a default rather than return null.
 */
#include "game/hud/hud-table.hpp"

#include "game/hud/hud-asci.hpp"
#include "game/hud/hud-hex.hpp"
#include "game/hud/hud-none.hpp"
#include "game/hud/hud-roman.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

const std::map<Str, Hud_maker> g_huds{
    {"ASCI", [] { return std::make_unique<Hud_asci>(); }},
    {"HEX", [] { return std::make_unique<Hud_hex>(); }},
    {"NONE", [] { return std::make_unique<Hud_none>(); }},
    {"ROMAN I", [] { return std::make_unique<Hud_roman>(); }},
};

Unique<Hud> make_hud(const Str& name) {
  const Str wanted = str_tolower(name);
  // The map is ordered by exact spelling, so a search in any letter case has to walk it. Names
  // that differ only in case would leave the later one out of reach.
  for (const auto& [known, make] : g_huds)
    if (str_tolower(known) == wanted)
      return make();
  log_warning("не удалось создать интерфейс с именем \"{}\". Будет создан Hud_asci по умолчанию", name);
  return std::make_unique<Hud_asci>();
}
