#pragma once
// config.json and the nickname file: the program-wide settings to and from the disk. Main thread only.

/// Reads config.json into `kvt::config` and applies it, then reads the nickname. A missing file is created;
/// an absent key leaves its variable alone. The palette, the gamma and the keys need their hooks and are
/// skipped without them, which is why start-up reads twice. Throws for invalid JSON or a member of the
/// wrong type; what was applied before that stays.
void load_config();

/// Writes every setting into `kvt::config`, and that and the nickname to the disk. Members that it does not
/// know survive. Throws when a file cannot be written, and then leaves the old file whole.
///
/// Until a `load_config` has completed with the host's hooks in place, the settings that only such a read
/// applies (keys, palette, gamma, frame pacing, language) are left as they were read. A file that stopped
/// start-up is not written at all.
void save_config();
