#pragma once
#include "game/menu/item/item.hpp"
/// @file
/// The rows that many menus share for moving between scenes.

/// "Back": closes the scene.
Shared<Menu_item> make_back_item();
/// "Exit": closes the scene.
Shared<Menu_item> make_exit_item();
/// "Exit" of a scene that saves: `close_scene_and_save`.
Shared<Menu_item> make_saving_exit_item();
/// Opens the language choice, under a title that can be read in any language.
Shared<Menu_item> make_locale_select_item();

/// Queues one pop and writes the settings at once. If they cannot be written, the player is told and the game goes on;
/// while a refused reload keeps the file from being written, a notice on the band of the message list says so in the
/// player's language, naming the file.
void close_scene_and_save();
