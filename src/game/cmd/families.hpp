#pragma once
// Each family of commands has a source file, and in it one function that registers them.

#include "util/snapshot.hpp"

class Cmd;

void cmd_common_init(Cmd& cmd);      ///< help, printing and leaving
void cmd_alias_init(Cmd& cmd);       ///< short names for lines
void cmd_script_init(Cmd& cmd);      ///< lines from a file
void cmd_timed_init(Cmd& cmd);       ///< lines that run later or many times
void cmd_stats_init(Cmd& cmd);       ///< timing figures into a file
void cmd_core_init(Cmd& cmd);        ///< rates, the seed, the settings and the debug switches
void cmd_scene_init(Cmd& cmd);       ///< the scene stack
void cmd_level_init(Cmd& cmd);       ///< choosing and restarting levels
void cmd_player_init(Cmd& cmd);      ///< the ship and its abilities
void cmd_entity_init(Cmd& cmd);      ///< making, killing, counting and colliding entities
void cmd_entity_edit_init(Cmd& cmd); ///< an entity's motion, hit points and damage
void cmd_flag_init(Cmd& cmd);        ///< an entity's status flags

/// What a family keeps from one command to the next, which a test puts back when it ends: the level that `restart`
/// started last, which the next one starts when a failed one has left no level, and the last recorder that `stats`
/// started, ended or not, until `stats_end` lets go of it.
Snapshot save_restart_level();
void restore_restart_level(const Snapshot& saved);
Snapshot save_stats_task();
void restore_stats_task(const Snapshot& saved);
