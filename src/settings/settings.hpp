#pragma once
// config.json and the nickname file: the program-wide settings to and from the disk. Main thread only.

#include <array>
#include <optional>

#include "util/types.hpp"

/// Reads config.json into `kvt::config` and applies it, then reads the nickname. A missing file is created;
/// an absent key leaves its variable alone. The palette, the gamma and the keys need their hooks and are
/// skipped without them, which is why start-up reads twice. Throws for invalid JSON or a member of the
/// wrong type, naming the file and the member, and then has changed nothing: the whole file is checked
/// before any of it is applied. A setting of a good file that fails to apply, such as a host hook that throws, is
/// logged, and the others are still applied. A log file name that leads to either settings file is refused for the
/// default.
void load_config();

/// Writes every setting into `kvt::config`, and that and the nickname to the disk. Members that it does not
/// know survive. Each file is saved even when the other cannot be; then it throws, naming each file that
/// failed, and leaves that file whole.
///
/// Until a `load_config` has completed with the host's hooks in place, the settings that only such a read
/// applies (keys, palette, gamma, frame pacing, language) are left as they were read. A file that stopped
/// start-up is not written at all, nor, until a reload succeeds, one that a reload could not read: that only
/// logs that the settings were not saved, in the words of `unsaved_settings_warning`.
void save_config();

/// While `save_config` keeps config.json as it is because a reload could not read it, that file; otherwise empty.
Str unsaved_settings_file();

/// Keeps `save_config` from writing config.json, or the nickname, until another read gets through: the file has
/// stopped the start although it could be read, as with a canvas size that cannot be made.
void keep_config_file();

/// While `save_config` keeps config.json as it is because a reload could not read it, the warning that it logs
/// instead; otherwise empty.
Str unsaved_settings_warning();

/// Where the canvas size in force was read, as the settings errors name a place: `file "…", member
/// "graphic"."canvas_size"`. Empty when the file held none, as the size is then the default.
Str canvas_size_place();
/// What the reads so far leave to the next read and save: how far start-up has got with the file, and the canvas size
/// that it gave. A test puts it back when it ends.
struct Config_reads {
  int progress;
  std::optional<std::array<int, 2>> canvas_size;
  Str path; ///< the file that the last read named
};
Config_reads config_reads();
void restore_config_reads(const Config_reads& reads);
