#pragma once
// Files and folders on disk. The readers and writers throw `kvt::Error`; the folder operations throw
// `std::filesystem::filesystem_error`.

#include <cstdio>
#include <functional>

#include "util/types.hpp"

struct File_closer {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using File_handle = std::unique_ptr<std::FILE, File_closer>;

/// Writes raw bytes. Nothing waits in a buffer, so a write that fails says so at once.
class File_writer {
public:
  /// Creates the file or empties it.
  void open(const Str& name);

  /// Makes a new file under a name that nothing bears yet. A name that is taken, even by a link or a FIFO, is an
  /// error, so nothing is written through a link and the opening never waits. The error says `failure`, and then the
  /// cause where one is known: the name that is taken, or the stream that could not be had on the file just made,
  /// which is then removed.
  void create(const Str& name, Str_view failure);

  void write(const void* data, std::uint64_t count);

  /// Waits until the bytes are on the disk, then closes the file.
  void commit();

private:
  void take(File_handle file, const Str& name);

  File_handle m_file;
  Str m_name;
};

/// What `open_regular_file` found under a name.
enum class File_kind {
  unopened, ///< nothing that can be opened
  regular,
  other, ///< a folder, a FIFO, a terminal, a device or a socket
};

/// Opens a regular file for reading without ever waiting: anything else, such as a FIFO with no writer, is refused
/// before it could block a read or its opening. The handle is null unless `kind` is `regular`.
File_handle open_regular_file(const Str& name, File_kind& kind);

namespace kvt {

/// Runs in `open_regular_file` between the look by name and the opening, with the name. Empty in the game: tests give
/// the name to another file there, as someone else may at that moment, and the opened file must still be refused.
inline std::function<void(const Str& name)> between_look_and_open;

} // namespace kvt

/// What `open_for_writing` does with the bytes that a file already holds.
enum class Old_bytes { kept, dropped };

/// Opens a file for writing, at its end or emptied, and makes it when it is missing, without waiting at the opening: a
/// FIFO that nobody reads, or a device that is not ready, gives null. Once the file is open, its writes wait as any
/// others do.
File_handle open_for_writing(const Str& name, Old_bytes old_bytes);

/// Reads raw bytes of a regular file.
class File_reader {
public:
  void open(const Str& name);

  /// Reads exactly `count` bytes.
  void read(void* dst, std::uint64_t count);

  /// The length of the file when it was opened.
  std::uint64_t size() const { return m_size; }

  /// How many bytes have been read.
  std::uint64_t pos() const { return m_pos; }

private:
  friend Bytes read_stream(File_reader& reader);

  void require_good() const;

  File_handle m_file;
  std::uint64_t m_size = 0;
  std::uint64_t m_pos = 0;
};

/// The whole file from its first byte, whatever has been read before.
Bytes read_stream(File_reader& reader);

Bytes mem_from_file(const Str& name);

/// Gives a file new content in one step: a full disk, a kill or a power cut leaves the old content or the new.
/// What a killed save of the same file left beside it ("<name>.<pid>.tmp" of a process that has ended) goes; as a save
/// makes only regular files there, anything else under such a name is left alone. The new content is written into a
/// file made afresh, never through a link, and the save never waits: when something other than a regular file bears
/// this process's temporary name, the save is refused and the file stays as it was.
///
/// The errors say what failed in the words of `failure`, such as `error while saving JSON-file "<name>"`, or by
/// default `error while opening file "<name>"` and `bad file for writing data "<name>"`. The cause follows where one
/// is known, as `…: "<temporary>" is in the way`.
void replace_file(const Str& name, const void* data, std::uint64_t count, Str_view failure = {});

/// Whether the two paths name one file, through links too, even when it does not exist yet.
bool is_same_file(const Str& first, const Str& second);

/// False only when the path certainly names nothing.
bool path_exists(const Str& path);

/// The extension of the last component, with its dot.
Str get_ext(const Str& path);

/// The last component without its extension.
Str get_stem(const Str& path);

/// Every file and folder below `dir`, depth first, in the order of the file system.
Strs list_files_recursive(const Str& dir);

/// Creates the folder with any parents that it lacks. '\' counts as '/'. Throws `kvt::Error` naming the path, and
/// the `setting` that gave it when there is one, for a file or a link that stands in the way or any other failure.
void make_dir_if_not_exist(const Str& path, Str_view setting = {});
