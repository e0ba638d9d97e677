// What keeps the file functions from waiting on, or writing through, something that someone else put under a name.

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "support/expect.hpp"
#include "support/odd-file.hpp"
#include "support/paths.hpp"
#include "util/file/file-io.hpp"
#include "util/scope-exit.hpp"

namespace fs = std::filesystem;

namespace {

/// What can stand under the name of a save's temporary file. Only a save makes one, and it makes regular files.
enum class Planted { file, hard_link, link, link_to_nothing, fifo, folder };

struct Plant {
  const char* what;
  Planted kind;
  fs::file_type left; ///< what stays under the name where it is not removed
};

constexpr Plant plants[] = {
    {"a regular file", Planted::file, fs::file_type::regular},
    {"a second name of another file", Planted::hard_link, fs::file_type::regular},
    {"a link to another file", Planted::link, fs::file_type::symlink},
    {"a link to nothing", Planted::link_to_nothing, fs::file_type::symlink},
    {"a FIFO that nobody reads", Planted::fifo, fs::file_type::fifo},
    {"an empty folder", Planted::folder, fs::file_type::directory},
};

bool is_regular(Planted kind) {
  return kind == Planted::file || kind == Planted::hard_link;
}

/// A folder with a file to save and another file that no save may touch, and a FIFO that can be let go.
struct Save_place {
  Save_place() {
    write_text(target, "old");
    write_text(other, "other");
  }

  void plant(Planted kind, const Str& name) const {
    switch (kind) {
      case Planted::file: write_text(name, "junk"); break;
      case Planted::hard_link: fs::create_hard_link(other, name); break;
      case Planted::link: fs::create_symlink(other, name); break;
      case Planted::link_to_nothing: fs::create_symlink(nowhere, name); break;
      // The same FIFO under a second name, so that letting go of the first frees a wait on this one.
      case Planted::fifo: fs::create_hard_link(fifo.path(), name); break;
      case Planted::folder: fs::create_directory(name); break;
    }
  }

  /// Saves "new" and tells whether the save waited on the FIFO.
  bool save(Str& error) {
    return fifo.waited_on([&] {
      // A save that waited on the FIFO and was let go writes into a pipe that nobody reads any more: that must fail
      // the save, not end the test program. The mask is the saving thread's own, and ends with it.
      sigset_t broken_pipe;
      sigemptyset(&broken_pipe);
      sigaddset(&broken_pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
      error = error_of([&] { replace_file(target, "new", 3); });
    });
  }

  /// The name that a save of this process uses, or that one of `pid` would.
  Str temporary(pid_t pid = getpid()) const { return fmt::format("{}.{}.tmp", target, pid); }

  Temp_dir dir;
  Odd_file fifo{Odd_file::Kind::fifo};
  // A save names its temporary after the real place of the file.
  const Str real_dir = fs::canonical(dir.path()).string() + "/";
  const Str target = real_dir + "real";
  const Str other = real_dir + "other";
  const Str nowhere = real_dir + "nowhere";
};

/// A process that has ended, which no save in progress can belong to.
pid_t ended_process() {
  const pid_t child = fork();
  if (child == 0)
    _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

std::atomic<bool> refuse_streams = false;

} // namespace

/// Stands in front of the C library's, which fails only when memory runs out.
extern "C" std::FILE* fdopen(int descriptor, const char* mode) noexcept {
  using Open_stream = std::FILE* (*)(int, const char*);
  static const auto open_stream = reinterpret_cast<Open_stream>(dlsym(RTLD_NEXT, "fdopen"));
  if (refuse_streams) {
    errno = ENOMEM;
    return nullptr;
  }
  return open_stream(descriptor, mode);
}

TEST(FileGuards, AFileSwappedInAfterTheLookByNameIsRefusedWithoutWaiting) {
  const Temp_dir dir;
  const Str name = dir.path() + "plain";
  for (const Odd_file::Kind kind : Odd_file::kinds) {
    Odd_file odd(kind);
    // The look finds a regular file, and a link to the odd file takes its name, in one step, just before the opening.
    kvt::between_look_and_open = [&](const Str&) {
      fs::create_symlink(odd.path(), dir.path() + "swap");
      fs::rename(dir.path() + "swap", name);
    };
    const Scope_exit unhook([] { kvt::between_look_and_open = nullptr; });
    const auto fresh_file = [&] {
      fs::remove(name);
      write_text(name, "x");
    };

    fresh_file();
    Str error;
    EXPECT_FALSE(odd.waited_on([&] { error = error_of([&] { mem_from_file(name); }); })) << Odd_file::name_of(kind);
    EXPECT_EQ(error, "error while opening file \"" + name + "\"") << Odd_file::name_of(kind);

    fresh_file();
    File_kind found = File_kind::unopened;
    bool opened = true;
    EXPECT_FALSE(odd.waited_on([&] { opened = open_regular_file(name, found) != nullptr; })) << Odd_file::name_of(kind);
    EXPECT_FALSE(opened) << Odd_file::name_of(kind);
    EXPECT_EQ(found, File_kind::other) << Odd_file::name_of(kind);
  }
}

TEST(FileGuards, AFileOpenedForWritingWaitsOnceItIsOpen) {
  // The log and the statistics open their files so. A FIFO that someone reads, and a terminal, are opened at once.
  Odd_file terminal(Odd_file::Kind::terminal);
  Odd_file fifo(Odd_file::Kind::fifo);
  const int reader = ::open(fifo.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const Scope_exit close_reader([reader] { close(reader); });
  for (const Str& name : {terminal.path(), fifo.path()}) {
    const File_handle file = open_for_writing(name, Old_bytes::kept);
    ASSERT_TRUE(file) << name;
    EXPECT_EQ(fcntl(fileno(file.get()), F_GETFL) & O_NONBLOCK, 0) << name;
  }

  // More than the pipe holds, before its reader begins: the write waits for the reader instead of failing.
  File_handle file = open_for_writing(fifo.path(), Old_bytes::dropped);
  ASSERT_TRUE(file);
  const Str bytes(std::size_t{1} << 20, 'x');
  auto drained = std::async(std::launch::async, [reader] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    fcntl(reader, F_SETFL, fcntl(reader, F_GETFL) & ~O_NONBLOCK);
    std::size_t total = 0;
    char buffer[1 << 16];
    for (ssize_t count = 0; (count = read(reader, buffer, sizeof(buffer))) > 0;)
      total += static_cast<std::size_t>(count);
    return total;
  });
  const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file.get());
  const bool flushed = std::fflush(file.get()) == 0;
  file.reset(); // the reader then comes to the end
  EXPECT_EQ(written, bytes.size());
  EXPECT_TRUE(flushed);
  EXPECT_EQ(drained.get(), bytes.size());
}

TEST(FileGuards, ASaveWritesOnlyIntoAFileOfItsOwn) {
  // A regular file under the temporary's name is what a killed save left, and goes. Anything else was put there by
  // someone else: the save is refused, at once, and nothing is lost.
  for (const Plant& plant : plants) {
    Save_place place;
    place.plant(plant.kind, place.temporary());
    Str error;
    EXPECT_FALSE(place.save(error)) << plant.what;
    EXPECT_EQ(read_text(place.other), "other") << plant.what;
    EXPECT_FALSE(path_exists(place.nowhere)) << plant.what;
    if (is_regular(plant.kind)) {
      EXPECT_EQ(error, "no error") << plant.what;
      EXPECT_EQ(read_text(place.target), "new") << plant.what;
      EXPECT_FALSE(path_exists(place.temporary())) << plant.what;
    } else {
      EXPECT_EQ(error, "error while opening file \"" + place.target + "\": \"" + place.temporary() + "\" is in the way")
          << plant.what;
      EXPECT_EQ(fs::symlink_status(place.target).type(), fs::file_type::regular) << plant.what;
      EXPECT_EQ(read_text(place.target), "old") << plant.what;
      EXPECT_EQ(fs::symlink_status(place.temporary()).type(), plant.left) << plant.what;
    }
  }
}

TEST(FileGuards, TheCleanUpRemovesOnlyFilesThatASaveLeft) {
  const pid_t ended = ended_process();
  for (const Plant& plant : plants) {
    Save_place place;
    place.plant(plant.kind, place.temporary(ended));
    Str error;
    EXPECT_FALSE(place.save(error)) << plant.what;
    EXPECT_EQ(error, "no error") << plant.what;
    EXPECT_EQ(read_text(place.target), "new") << plant.what;
    EXPECT_EQ(read_text(place.other), "other") << plant.what;
    EXPECT_FALSE(path_exists(place.nowhere)) << plant.what;
    const fs::file_type left = is_regular(plant.kind) ? fs::file_type::not_found : plant.left;
    EXPECT_EQ(fs::symlink_status(place.temporary(ended)).type(), left) << plant.what;
  }
}

TEST(FileGuards, ASaveThatGetsNoStreamOnTheFileItMadeRemovesItAndSaysSo) {
  Save_place place;
  refuse_streams = true;
  const Str error = error_of([&] {
    const Scope_exit allow([] { refuse_streams = false; });
    replace_file(place.target, "new", 3);
  });
  EXPECT_EQ(error, "error while opening file \"" + place.target + "\": no stream could be opened on \"" +
                       place.temporary() + "\": " + std::generic_category().message(ENOMEM));
  EXPECT_FALSE(path_exists(place.temporary()));
  EXPECT_EQ(read_text(place.target), "old");
}
