#pragma once
// The sounds of the menus, in the form of their select and move callbacks.

class Menu_item;

void play_select_sound(Menu_item&);
/// The cursor of the graphics menus.
void play_tick_sound(Menu_item&);
/// The cursor of the main menu: a random note of a scale.
void play_note_sound(Menu_item&);
