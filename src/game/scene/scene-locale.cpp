/*
 * Finds the translation files among the resources and shows each as a table row with its name and
 * author. A file that cannot describe itself is logged and left out, so one bad file does not cost
 * the player the whole list. Picking a row loads the file and closes the scene.
 */
#include "game/scene/scene-locale.hpp"

#include <nlohmann/json.hpp>

#include "core/game-settings.hpp"
#include "core/locale.hpp"
#include "core/resources.hpp"
#include "game/menu/item/table-row-item.hpp"
#include "game/menu/table-menu.hpp"
#include "game/scene/scene-mgr.hpp"
#include "util/log.hpp"
#include "util/unicode.hpp"

namespace {

constexpr Str_view locale_folder = "locales/";
constexpr unsigned name_column_width = 330;

void select_locale(const Str& file) {
  try {
    load_locale(file);
  } catch (const std::exception& error) {
    log_error("не удалось загрузить перевод \"{}\": {}", file, error.what());
  }
  // Reached after a failed load too: the error goes to the log and the scene closes all the same.
  close_scene();
}

/// Throws for a file that does not describe itself.
Shared<Menu_item> make_row(const Str& file) {
  const json info = load_json_res(file).at("info");
  const auto cell = [&info](const char* key) -> Menu_item::Text_getter {
    // The getter owns its converted text, because `info` is gone once make_row() returns. A
    // missing key throws right here, while the row is being built, and not later when it is drawn.
    return [text = utf8_to_32(info.at(key).get<Str>())] { return text; };
  };
  return std::make_shared<Menu_item_table_row>([file] { select_locale(file); },
                                               std::vector{cell("name"), cell("author")});
}

Menu_items make_rows() {
  Menu_items rows;
  for (const Str& file : get_all_res_names(true)) {
    // The folder itself may be listed as an entry: "locales/" is skipped, while a name such as
    // "locales/en.json" goes on.
    if (!file.starts_with(locale_folder) || file == locale_folder)
      continue;
    try {
      rows.push_back(make_row(file));
    } catch (const std::exception&) {
      log_info("проблемы при загрузке локализации в \"{}\"", file);
    }
  }
  return rows;
}

Table_menu::Columns make_columns() {
  // No language has been chosen yet.
  if (first_start)
    return {{U"Перевод • Translation • 翻訳", name_column_width}, {U"Автор • Author • 著者"}};
  return {{get_locale_str("locale_select.translation"), name_column_width}, {get_locale_str("common.author")}};
}

} // namespace

Scene_locale_select::Scene_locale_select() {
  const utf32 empty_text = get_locale_str("common.empty");
  m_menu = std::make_unique<Table_menu>(kvt::locale_select_title, make_rows(), make_columns(), empty_text);
}
