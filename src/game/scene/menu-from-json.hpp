#pragma once
#include <map>

#include "game/menu/menu.hpp"
#include "util/json-fwd.hpp"

/// What the items of a menu file can do, by name.
using Action_table = std::map<Str, Menu_item::Action>;

/// Builds a full-screen menu from a document such as
///
///     {"title": "options.title", "items": [
///       {"locale_prefix": "game_opts", "action": "game_opts"},
///       {"type": "back_item"}]}
///
/// The types are "text_item" (the default), "back_item", "exit_item" and "locale_select". A text item takes its text
/// and description from the translation keys "title" and "desc", by default the prefix with ".title" and ".desc". An
/// action that `actions` lacks is logged and leaves the item idle. Throws on an unknown type, a missing "items" or a
/// member of the wrong JSON type.
Unique<Menu> menu_from_json(const json& document, const Action_table& actions);
