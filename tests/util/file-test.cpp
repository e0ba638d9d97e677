/*
 * Runs the file functions and the archive reader on real files in temporary folders, and compares
 * error messages word for word. The archive tests get their input from the system's zip program,
 * so the reader is held to archives that it did not write itself.
 */
#include <algorithm>
#include <filesystem>

#include "support/expect.hpp"
#include "support/odd-file.hpp"
#include "support/paths.hpp"
#include "util/file/archive.hpp"
#include "util/file/file-io.hpp"

namespace fs = std::filesystem;

namespace {

// Long enough, at 5003 bytes, that cuts and flipped bits can land inside it.
const Str long_text = Str(5000, 'x') + "end";

/// An archive made by the zip program, with a packed file, an empty one and a folder entry.
Bytes make_zip(const char* options) {
  const Temp_dir dir;
  write_text(dir.path() + "graphic/Shader.vert", long_text);
  write_text(dir.path() + "empty", "");
  // Without a recursive option, naming the folder adds just its own entry. The X option leaves out
  // extra fields, which keeps the headers short. The archive is read into memory before the
  // temporary folder goes.
  const Str command =
      fmt::format("cd '{}' && zip -qX {} a.zip graphic/ graphic/Shader.vert empty", dir.path(), options);
  kvt::require(std::system(command.c_str()) == 0, "zip failed");
  return mem_from_file(dir.path() + "a.zip");
}

} // namespace

TEST(Files, ReaderStopsAtTheEndAndAtAFileThatShrank) {
  const Temp_dir dir;
  write_text(dir.path() + "ten", "0123456789");
  File_reader reader;
  char buffer[10];
  // Even a read of no bytes fails while nothing is open.
  EXPECT_EQ(error_of([&] { reader.read(buffer, 0); }), "bad file for reading data");
  reader.open(dir.path() + "ten");
  reader.read(buffer, 4);
  // The four bytes already read count: 4 + 7 = 11 of 10. The reader is still usable afterwards,
  // and `read_stream` gives the whole file, not the six bytes left.
  EXPECT_EQ(error_of([&] { reader.read(buffer, 7); }), "попытка прочитать данных из файла больше, чем есть (11/10)");
  EXPECT_EQ(read_stream(reader).size(), 10U);

  reader.open(dir.path() + "ten");
  // The file shrinks while it is open, so the bytes run out before the size found at the opening
  // is reached.
  fs::resize_file(dir.path() + "ten", 3);
  EXPECT_EQ(error_of([&] { read_stream(reader); }), "bad file for reading data");
}

TEST(Files, FoldersAndFullDisksAreErrors) {
  const Temp_dir dir;
  EXPECT_EQ(error_of([&] { mem_from_file(dir.path()); }), "error while opening file \"" + dir.path() + "\"");
  EXPECT_EQ(error_of([] { mem_from_file(""); }), "file name is empty");
  File_writer writer;
  // This device can be opened, but each write to it fails for lack of space. The error has to come
  // from `write` itself, not from a later close.
  writer.open("/dev/full");
  EXPECT_EQ(error_of([&] { writer.write("x", 1); }), "bad file for writing data \"/dev/full\"");
}

TEST(Files, ReaderRefusesAtOnceWhatIsNoRegularFile) {
  for (const Odd_file::Kind kind : Odd_file::kinds) {
    Odd_file odd(kind);
    Str error;
    EXPECT_FALSE(odd.waited_on([&] { error = error_of([&] { mem_from_file(odd.path()); }); }))
        << Odd_file::name_of(kind);
    EXPECT_EQ(error, "error while opening file \"" + odd.path() + "\"") << Odd_file::name_of(kind);
  }

  // A link is followed, and tells nothing of what lies behind it.
  const Temp_dir dir;
  const Odd_file fifo(Odd_file::Kind::fifo);
  fs::create_symlink(fifo.path(), dir.path() + "link");
  // Starts with a wrong answer, so that the check shows that the call sets it.
  File_kind kind = File_kind::regular;
  EXPECT_FALSE(open_regular_file(dir.path() + "link", kind));
  EXPECT_EQ(kind, File_kind::other);
  EXPECT_FALSE(open_regular_file(dir.path() + "none", kind));
  EXPECT_EQ(kind, File_kind::unopened);
  write_text(dir.path() + "plain", "x");
  EXPECT_TRUE(open_regular_file(dir.path() + "plain", kind));
  EXPECT_EQ(kind, File_kind::regular);
}

TEST(Files, ReplacingKeepsALinkAndLeavesNothingBehind) {
  const Temp_dir dir;
  write_text(dir.path() + "real", "old");
  // The link's target is relative to its folder. Had the save replaced the link itself, "real"
  // would still hold "old".
  fs::create_symlink("real", dir.path() + "link");
  replace_file(dir.path() + "link", "new", 3);
  EXPECT_EQ(read_text(dir.path() + "real"), "new");
  EXPECT_EQ(list_files_recursive(dir.path()).size(), 2U);
}

TEST(Archive, FindsEntriesHoweverTheyAreSpelt) {
  const Archive archive(File("a.zip", make_zip("-9")));
  for (const char* name : {"graphic\\Shader.vert", "graphic///Shader.vert", "././graphic/Shader.vert"}) {
    const File file = archive.get_file(name);
    EXPECT_EQ(file.get_path(), "graphic/Shader.vert");
    EXPECT_EQ(Str(file.data.begin(), file.data.end()), long_text);
  }
  // Letter case does not matter for finding an entry, but the path comes back as it was asked for,
  // not as it is stored.
  EXPECT_EQ(archive.get_file("GRAPHIC/shader.vert").get_path(), "GRAPHIC/shader.vert");
  EXPECT_EQ(archive.get_file("empty").get_path(), "");
  EXPECT_EQ(archive.get_all_names(true).size(), 3U);
  EXPECT_EQ(archive.get_all_names(false), (Strs{"graphic/Shader.vert", "empty"}));
  // Each "./" is cut out of a name, even the one inside "../": "../a" becomes ".a", and "./"
  // becomes empty.
  EXPECT_EQ(error_of([&] { archive.get_file("../a"); }), "Archive.get_file: zip_entry_open \".a\": entry not found");
  EXPECT_EQ(error_of([&] { archive.get_file("./"); }), "Archive.get_file: zip_entry_open \"\": invalid entry name");
}

TEST(Archive, CutOrCorruptBytesGiveErrors) {
  Bytes bytes = make_zip("-0");
  // Stored unpacked, the text starts at byte 87, after headers of 38 and 49 bytes, so a cut at
  // 5000 falls inside it and loses the directory at the archive's end.
  for (const int size : {0, 10, 5000})
    EXPECT_EQ(error_of([&] {
                Archive(File("a.zip", {bytes.begin(), bytes.begin() + size}));
              }),
              "Archive.move c-tor: zip error (a.zip)");

  bytes[2500] ^= 1; // inside the stored text, where only the CRC can tell
  const Archive archive(File("a.zip", bytes));
  // The directory is whole, so the archive opens, and the damage shows when the entry is
  // extracted.
  EXPECT_EQ(error_of([&] { archive.get_file("graphic/Shader.vert"); }),
            "Archive.get_file: zip_entry_noallocread: extracting data using no memory allocation");
}
