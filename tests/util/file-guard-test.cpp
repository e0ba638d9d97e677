// What keeps the file functions from waiting on, or writing through, something that someone else put under a name.

#include <fcntl.h>
#include <unistd.h>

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
    Seconds time = odd.time_of([&] { error = error_of([&] { mem_from_file(name); }); });
    EXPECT_EQ(error, "error while opening file \"" + name + "\"") << Odd_file::name_of(kind);
    EXPECT_LT(time, 1) << Odd_file::name_of(kind);

    fresh_file();
    File_kind found = File_kind::unopened;
    bool opened = true;
    time = odd.time_of([&] { opened = open_regular_file(name, found) != nullptr; });
    EXPECT_FALSE(opened) << Odd_file::name_of(kind);
    EXPECT_EQ(found, File_kind::other) << Odd_file::name_of(kind);
    EXPECT_LT(time, 1) << Odd_file::name_of(kind);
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
