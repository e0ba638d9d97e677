#pragma once
// A resource is named by its '/'-separated path inside the archive, which is also its path below the
// resource folder. Main thread only.

#include "util/file/archive.hpp"
#include "util/json-fwd.hpp"
#include "util/snapshot.hpp"

namespace kvt {

/// Empty when the archive could not be opened.
inline Unique<Archive> archive;

} // namespace kvt

/// Opens the archive that the settings name. A failure is logged and leaves `kvt::archive` empty, and its error is
/// what `load_res` names as the archive's.
void init_archive();

/// Why the last `init_archive` left no archive: a test puts it back when it ends.
Snapshot save_archive_opening_error();
void restore_archive_opening_error(const Snapshot& saved);

/// Whether an archive is open or `init_archive` has fallen back to the folder. Before that, as in the first reading
/// of the settings at start-up, which names the archive, it is not yet known where the resources are.
bool resources_opened();

/// The resource from the archive or, failing that, from the resource folder.
/// Throws `kvt::Error` when neither has it, naming both failures (for the archive, what kept it from opening when it
/// did not), and for a name that would lead out of the folder.
File load_res(const Str& name);

/// `load_res`, parsed. Throws `kvt::Error` for invalid JSON.
json load_json_res(const Str& name);

/// The names in the archive or, without one, in the resource folder (there always with the folders).
Strs get_all_res_names(bool with_dirs);
