#include "util/file/file-io.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "util/error.hpp"
#include "util/scope-exit.hpp"
#include "util/str-util.hpp"

namespace fs = std::filesystem;

namespace {

constexpr mode_t everyone_may_read_and_write = 0666;

File_handle open_file(const Str& name, const char* mode) {
  kvt::require(!name.empty(), "file name is empty");
  File_handle file(std::fopen(name.c_str(), mode));
  kvt::require(file, "error while opening file \"{}\"", name);
  return file;
}

/// Removes the file when it is a regular one, not following a link. A save makes nothing else under its temporary
/// name, so a folder, a link or a FIFO there is someone else's.
void remove_if_regular(const Str& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
    unlink(path.c_str());
}

/// Removes the file that `descriptor` was opened on under `name`, unless someone has given the name to another since.
void remove_made_file(int descriptor, const Str& name) {
  struct stat made {};
  struct stat named {};
  if (fstat(descriptor, &made) == 0 && lstat(name.c_str(), &named) == 0 && made.st_dev == named.st_dev &&
      made.st_ino == named.st_ino)
    unlink(name.c_str());
}

/// The temporary files "<name>.<pid>.tmp" beside `target` whose process has ended: a kill between the writing
/// and the rename leaves one. Those of running processes may be saves in progress.
void remove_stale_temporaries(const fs::path& target) {
  const Str prefix = target.filename().string() + ".";
  constexpr Str_view suffix = ".tmp";
  std::error_code error;
  std::vector<fs::path> stale;
  // A folder that fails to list part-way only leaves some behind: the clean-up never stops a save.
  for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    const Str name = entry->path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(suffix))
      continue;
    const Str pid = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    constexpr std::size_t max_digits = 9;
    if (pid.empty() || pid.size() > max_digits || pid.front() == '0' ||
        !std::ranges::all_of(pid, [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    const pid_t owner = std::stoi(pid);
    if (owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
      stale.push_back(entry->path());
  }
  for (const fs::path& path : stale)
    remove_if_regular(path.string());
}

/// Where the path leads: through every link, even one to a file that does not exist yet.
fs::path resolve(const Str& path) {
  std::error_code error;
  fs::path resolved = fs::absolute(with_forward_slashes(path), error);
  constexpr int max_links = 40;
  for (int i = 0; i < max_links && fs::is_symlink(resolved, error); ++i) {
    const fs::path link = fs::read_symlink(resolved, error);
    if (error)
      break;
    resolved = link.is_absolute() ? link : resolved.parent_path() / link;
  }
  const fs::path canonical = fs::weakly_canonical(resolved, error);
  return error ? resolved.lexically_normal() : canonical;
}

/// The stream of a descriptor that was opened without waiting, waiting again from now on as any file does. On failure
/// the descriptor is closed and the stream is null.
std::FILE* waiting_stream(int descriptor, const char* mode) {
  const int flags = fcntl(descriptor, F_GETFL);
  std::FILE* file =
      flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0 ? fdopen(descriptor, mode) : nullptr;
  if (!file)
    close(descriptor);
  return file;
}

} // namespace

File_handle open_regular_file(const Str& name, File_kind& kind) {
  kind = File_kind::unopened;
  // A look by name first, so that no device is opened at all: for some, opening does something.
  struct stat status {};
  if (stat(name.c_str(), &status) != 0)
    return nullptr;
  if (!S_ISREG(status.st_mode)) {
    kind = File_kind::other;
    return nullptr;
  }
  if (kvt::between_look_and_open)
    kvt::between_look_and_open(name);
  // The name may have been given to a FIFO since, so the opening must not wait, and the descriptor decides.
  const int descriptor = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0)
    return nullptr;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    kind = File_kind::other;
    return nullptr;
  }
  std::FILE* file = waiting_stream(descriptor, "rb");
  if (!file)
    return nullptr;
  kind = File_kind::regular;
  return File_handle(file);
}

File_handle open_for_writing(const Str& name, Old_bytes old_bytes) {
  const int at_end = old_bytes == Old_bytes::kept ? O_APPEND : O_TRUNC;
  const int descriptor = ::open(name.c_str(), O_WRONLY | at_end | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                everyone_may_read_and_write);
  if (descriptor < 0)
    return nullptr;
  return File_handle(waiting_stream(descriptor, old_bytes == Old_bytes::kept ? "a" : "w"));
}

void File_writer::open(const Str& name) {
  take(open_file(name, "wb"), name);
}

void File_writer::create(const Str& name, Str_view failure) {
  kvt::require(!name.empty(), "file name is empty");
  const int descriptor =
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, everyone_may_read_and_write);
  if (descriptor < 0) {
    const bool is_taken = errno == EEXIST;
    kvt::require(!is_taken, "{}: \"{}\" is in the way", failure, name);
    kvt::fail("{}", failure);
  }
  File_handle file(fdopen(descriptor, "wb"));
  if (!file) {
    const std::error_code cause(errno, std::generic_category());
    remove_made_file(descriptor, name);
    close(descriptor);
    kvt::fail("{}: no stream could be opened on \"{}\": {}", failure, name, cause.message());
  }
  take(std::move(file), name);
}

void File_writer::take(File_handle file, const Str& name) {
  m_file = std::move(file);
  m_name = name;
  std::setvbuf(m_file.get(), nullptr, _IONBF, 0);
}

void File_writer::write(const void* data, std::uint64_t count) {
  if (count == 0)
    return;
  kvt::require(m_file && !std::ferror(m_file.get()), "bad file for writing data \"{}\"", m_name);
  kvt::require(data, "input data (dst) is null");
  kvt::require(std::fwrite(data, 1, count, m_file.get()) == count, "bad file for writing data \"{}\"", m_name);
}

void File_writer::commit() {
  const bool synced = m_file && !std::ferror(m_file.get()) && fsync(fileno(m_file.get())) == 0;
  kvt::require(synced && std::fclose(m_file.release()) == 0, "bad file for writing data \"{}\"", m_name);
}

void File_reader::open(const Str& name) {
  kvt::require(!name.empty(), "file name is empty");
  File_kind kind = File_kind::unopened;
  File_handle file = open_regular_file(name, kind);
  struct stat status {};
  kvt::require(file && fstat(fileno(file.get()), &status) == 0, "error while opening file \"{}\"", name);
  m_file = std::move(file);
  m_size = static_cast<std::uint64_t>(status.st_size);
  m_pos = 0;
}

void File_reader::require_good() const {
  kvt::require(m_file && !std::ferror(m_file.get()) && !std::feof(m_file.get()), "bad file for reading data");
}

void File_reader::read(void* dst, std::uint64_t count) {
  require_good();
  kvt::require(dst, "bad output data (dst is null)");
  kvt::require(count <= m_size - m_pos, "попытка прочитать данных из файла больше, чем есть ({}/{})", m_pos + count,
               m_size);
  kvt::require(std::fread(dst, 1, count, m_file.get()) == count, "bad file for reading data");
  m_pos += count;
}

Bytes read_stream(File_reader& reader) {
  reader.require_good();
  std::rewind(reader.m_file.get());
  reader.m_pos = 0;
  Bytes bytes(reader.size());
  if (!bytes.empty())
    reader.read(bytes.data(), bytes.size());
  return bytes;
}

Bytes mem_from_file(const Str& name) {
  File_reader reader;
  reader.open(name);
  return read_stream(reader);
}

void replace_file(const Str& name, const void* data, std::uint64_t count, Str_view failure) {
  kvt::require(!name.empty(), "file name is empty");
  // The errors name the file that the caller knows, and the temporary one only where it is the cause.
  const Str opening_failure = failure.empty() ? fmt::format("error while opening file \"{}\"", name) : Str(failure);
  const Str writing_failure = failure.empty() ? fmt::format("bad file for writing data \"{}\"", name) : Str(failure);
  // A link stays a link: the file behind it is the one to replace.
  std::error_code error;
  const fs::path resolved = fs::canonical(name, error);
  const Str target = error ? name : resolved.string();
  // A rename would go through even where the player has made the file read-only.
  kvt::require(error || access(target.c_str(), W_OK) == 0, "{}", opening_failure);

  remove_stale_temporaries(target);
  // Named after the process, as two copies of the game may save at once. A regular file of this name is what a killed
  // process that had this pid left.
  const Str temporary = fmt::format("{}.{}.tmp", target, getpid());
  remove_if_regular(temporary);
  File_writer writer;
  writer.create(temporary, opening_failure);
  bool renamed = false;
  const Scope_exit drop_leftover([&] {
    if (!renamed)
      std::remove(temporary.c_str());
  });
  try {
    writer.write(data, count);
    writer.commit();
  } catch (const kvt::Error&) {
    kvt::fail("{}", writing_failure);
  }
  renamed = std::rename(temporary.c_str(), target.c_str()) == 0;
  kvt::require(renamed, "{}", opening_failure);
}

bool is_same_file(const Str& first, const Str& second) {
  std::error_code error;
  return fs::equivalent(first, second, error) || resolve(first) == resolve(second);
}

bool path_exists(const Str& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

Str get_ext(const Str& path) {
  return fs::path(path).extension().string();
}

Str get_stem(const Str& path) {
  return fs::path(path).stem().string();
}

Strs list_files_recursive(const Str& dir) {
  Strs paths;
  for (const auto& entry : fs::recursive_directory_iterator(dir, fs::directory_options::follow_directory_symlink))
    paths.push_back(entry.path().string());
  return paths;
}

void make_dir_if_not_exist(const Str& path, Str_view setting) {
  fs::path dir = with_forward_slashes(path);
  // A closing '/' would look through a link at its target.
  if (!dir.has_filename() && dir.has_relative_path())
    dir = dir.parent_path();
  std::error_code error;
  if (fs::is_directory(dir, error))
    return;
  fs::create_directories(dir, error);
  if (!error)
    return;
  std::error_code ignored;
  const fs::file_status found = fs::symlink_status(dir, ignored);
  const Str reason = found.type() == fs::file_type::symlink ? "a link that leads to no folder is in the way"
                     : fs::exists(found)                    ? "a file is in the way"
                                                            : error.message();
  const Str prefix = setting.empty() ? Str{} : fmt::format("setting {}: ", setting);
  kvt::fail("{}cannot make the folder \"{}\": {}", prefix, path, reason);
}
