#pragma once
// Where the program's files lie. Every access to the disk puts `cur_dir` in front of these.

#include "util/types.hpp"

namespace kvt {

inline Str cur_dir; ///< the folder of the executable, with its closing '/'

inline const Str base_dir = "./../";
inline const Str config_dir = base_dir + "configs/";
inline const Str config_file_name = config_dir + "config.json";
inline const Str nickname_file_name = config_dir + "nickname.dat";

inline Str archive_file_name = base_dir + "resources.zip";
inline Str os_resources_dir = base_dir + "../resources/"; ///< serves what the archive lacks
inline Str screenshots_dir = base_dir + "screenshots/";
inline Str replays_dir = base_dir + "replays/";
inline const Str default_log_file_name = base_dir + "log.txt";
inline Str log_file_name = default_log_file_name;

inline Str start_script;     ///< kept in the settings; nothing runs it
inline Str replay_read_path; ///< the replay to play back

} // namespace kvt
