#pragma once
// How commands reach the running game and read the words that name things in it.
// Each function throws `kvt::Error` when what it is asked for is not there.

#include "game/entity/entity-mgr.hpp"

/// What the last `spawn` made. It outlives the entity, and the game.
inline Uid g_last_spawn_uid = 0;

/// The entities of the running game.
Entity_mgr& game_entities();

/// The same, with room for another entity. A full world throws `Runaway`: it ends the whole line, as every command
/// after this one that makes something would fail alike, and a line of millions of them would take its time to say so.
Entity_mgr& room_for_entity();

/// A number, or "u" for `g_last_spawn_uid`.
Uid parse_uid(const Str& word);

/// The live entity that the first argument names, in a line that needs `word_count` words with the command's own.
Entity& named_entity(const Strs& words, std::size_t word_count = 2);

/// A random point of the canvas.
Vec rnd_screen_pos();

/// The point that the second and third arguments give, or a random one when they are not both there.
Vec parse_pos(const Strs& words);

/// "{x, y}".
Str pos_text(Vec pos);

/// The kinds of entities.json, in a game or not; none if the file is broken. It is read once, as completion asks in
/// every frame.
const Strs& entity_kinds();

/// Makes `entity_kinds` read the file again.
void forget_entity_kinds();
