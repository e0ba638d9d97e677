/*
 * Checks how resources are found in the archive or the folder, and what is built on that: JSON,
 * digests and translations. The tests of the fixture write files through `put` or into
 * `kvt::cur_dir`, call the loader, and compare its result, its log or the text of its error.
 * `init_archive` must run again after the archive file changes, as the open archive is shared
 * state in `kvt::archive`. The `Store` test at the end needs no files.
 */
#include "core/resources.hpp"

#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/locale.hpp"
#include "core/paths.hpp"
#include "core/validation.hpp"
#include "support/expect.hpp"
#include "support/paths.hpp"
#include "support/program-state.hpp"
#include "util/json-util.hpp"

namespace {

class Resources : public testing::Test {
protected:
  // This body runs before `m_install` is destroyed, so the archive is dropped while the install
  // still exists, and the next test does not inherit it.
  ~Resources() override { kvt::archive.reset(); }

  void put(const Str& name, Str_view text) { write_text(m_install.path() + "resources/" + name, text); }

  Temp_install m_install;
};

} // namespace

TEST_F(Resources, TheFolderServesWhatTheArchiveLacks) {
  // Two dots inside a name are no step to the parent folder, so this name has to be accepted, and
  // with a backslash as well.
  put("extra/a..b.json", "[1]");
  std::filesystem::create_symlink(build_dir() + "resources.zip", kvt::cur_dir + kvt::archive_file_name);
  init_archive();
  EXPECT_EQ(load_res(kvt::default_locale_path).get_path(), kvt::default_locale_path);
  EXPECT_EQ(load_json_res("extra\\a..b.json"), json::array({1}));

  // Removes the link and leaves the built archive it points to. The second `init_archive` must
  // then drop the archive opened before.
  std::filesystem::remove(kvt::cur_dir + kvt::archive_file_name);
  init_archive();
  EXPECT_FALSE(kvt::archive);
  EXPECT_EQ(get_all_res_names(false), (Strs{"extra", "extra/a..b.json"}));
}

// Damages one entry of a real archive, so that opening succeeds and reading fails. The error has
// to tell of both attempts, the folder's and the archive's.
TEST_F(Resources, AnEntryThatTheFolderLacksTooIsReportedWithTheArchiveSError) {
  const Str name = "graphic/color tables/table_inv.dat";
  Str archive = read_text(build_dir() + "resources.zip");
  // One byte of the entry's data, behind its local header: the name comes 30 bytes into the header, and after it
  // the extra field of the length that the header gives.
  const std::size_t name_at = archive.find(name);
  // A local header starts with this signature and is 30 bytes long up to the name. The check makes
  // sure that the match is such a header and not another mention of the name.
  ASSERT_TRUE(name_at != Str::npos && archive.compare(name_at - 30, 4, "PK\3\4") == 0);
  // The extra field's length is the header's last two bytes, low byte first. The casts keep bytes
  // above 0x7F from turning negative where `char` is signed.
  const auto extra_size =
      static_cast<std::uint8_t>(archive[name_at - 2]) | static_cast<std::uint8_t>(archive[name_at - 1]) << 8;
  // An exclusive or with a nonzero value is sure to change the byte, whatever it held.
  archive[name_at + name.size() + extra_size + 10] ^= 0x55;
  write_text(kvt::cur_dir + kvt::archive_file_name, archive);
  init_archive();
  ASSERT_TRUE(kvt::archive);

  const Str error = error_of([&] { load_res(name); });
  EXPECT_TRUE(has_text(error, "error while opening file \"" + kvt::cur_dir + kvt::os_resources_dir + name + "\""));
  EXPECT_TRUE(has_text(error, "Archive.get_file: zip_entry_noallocread"));
}

TEST_F(Resources, WithoutTheArchiveAnEntryThatTheFolderLacksIsReportedWithWhatKeptTheArchiveShut) {
  const Str archive = kvt::cur_dir + kvt::archive_file_name;
  // The path is missing, then a FIFO, then a file that is no zip. An ordinary blocking open of a
  // FIFO for reading would wait for a writer, so the second case would also show up as a hang.
  const std::pair<std::function<void()>, Str> cases[] = {
      {[] {}, "error while opening file \"" + archive + "\""},
      {[&] { ASSERT_EQ(mkfifo(archive.c_str(), 0600), 0); }, "error while opening file \"" + archive + "\""},
      {[&] { write_text(archive, "no zip"); }, "Archive.c-tor: zip error (" + archive + ")"},
  };
  for (const auto& [make_archive, opening_error] : cases) {
    // `mkfifo` fails on an existing path, so what the previous case left has to go first.
    std::filesystem::remove(archive);
    make_archive();
    init_archive();
    ASSERT_FALSE(kvt::archive);
    const Str error = error_of([] { load_res("absent.png"); });
    EXPECT_TRUE(error.ends_with("\n  from the archive: " + opening_error)) << error;
  }

  // An archive that opens later answers for itself.
  std::filesystem::remove(archive);
  // The reason kept from the failed attempts must now give way to the archive's own answer about
  // the entry.
  std::filesystem::create_symlink(build_dir() + "resources.zip", archive);
  init_archive();
  EXPECT_TRUE(error_of([] {
                load_res("absent.png");
              }).ends_with("\n  from the archive: Archive.get_file: zip_entry_open \"absent.png\": entry not found"));
}

TEST_F(Resources, WhatKeptTheArchiveShutEndsWithTheTestThatTriedIt) {
  // As between two tests of a program run whole: the next one has no archive, and no reason for it.
  test::Saved_state between_tests;
  test::save_program_state(between_tests);
  // No archive was put in place, so this fails and records a reason, which `restore` has to take
  // back.
  init_archive();
  ASSERT_FALSE(kvt::archive);
  between_tests.restore();
  const Str error = error_of([] { load_res("absent.png"); });
  // The Russian text says that `kvt::archive` is not initialised: the answer when no failed
  // attempt is remembered.
  EXPECT_TRUE(error.ends_with("\n  from the archive: kvt::archive не инициализирован")) << error;
}

TEST_F(Resources, ANameCannotLeaveTheFolder) {
  put("sub/file", "x");
  // The file exists, so a lookup that followed the dots would find it and not throw.
  write_text(m_install.path() + "secret", "x");
  for (const char* name : {"../secret", "sub/../../secret", "..\\secret"})
    EXPECT_THROW(load_res(name), kvt::Error) << name;
}

TEST_F(Resources, JsonIsParsedStrictly) {
  // The brackets balance, so only the depth of 100,000 is at issue; it has to end as a reported
  // error and not as an exhausted stack.
  const Str too_deep_to_copy = Str(100'000, '[') + Str(100'000, ']');
  for (const Str& text : Strs{"{} x", "// note\n{}", "", "1e999", too_deep_to_copy}) {
    put("a.json", text);
    EXPECT_TRUE(has_text(error_of([] { load_json_res("a.json"); }),
                         "error while parsing JSON data from resource \"a.json\":\n  "));
  }
}

TEST_F(Resources, DigestsNeedBothFiles) {
  // "abc" is a standard test message, whose SHA-256 begins with BA7816BF. The first call has this
  // file alone and must throw.
  write_text(kvt::cur_dir + "KVT.elf64", "abc");
  EXPECT_THROW(init_validation_info(), kvt::Error);
  write_text(kvt::cur_dir + kvt::archive_file_name, "");
  const Str log = log_of(&init_validation_info);
  EXPECT_TRUE(has_text(log, "game executable SHA256: BA7816BF"));
  EXPECT_TRUE(has_text(log, "game resources.zip SHA256: E3B0C442"));
}

TEST_F(Resources, TranslationsAreFlattenedAndFallBack) {
  // Keys are joined with dots and lowered, so "Start" in "Menu" is found as "menu.start", while a
  // lookup is not lowered and "Menu.Start" misses. The top-level "info" is left out, which is why
  // its number is not refused; an "info" further down is an ordinary key.
  put(kvt::default_locale_path, R"({"info": {"n": 1}, "Menu": {"Start": "Пуск", "info": "i"}})");
  load_locale("locales/missing.json");
  // The path stays as requested although the texts came from the default file.
  EXPECT_EQ(kvt::locale_path, "locales/missing.json");
  EXPECT_EQ(get_locale_str("menu.start"), U"Пуск");
  EXPECT_EQ(get_locale_str_with_check("menu.info"), U"i");
  EXPECT_FALSE(get_locale_str_with_check("info.n"));
  EXPECT_TRUE(has_text(log_of([] { EXPECT_EQ(get_locale_str("Menu.Start"), U"_ERR_(Menu.Start)"); }),
                       "not finded string \"Menu.Start\""));
  locale_silent = true;
  EXPECT_EQ(log_of([] { get_locale_str("absent"); }), "");
}

TEST_F(Resources, ARefusedTranslationKeepsThePreviousOne) {
  put("good.json", R"({"a": "b"})");
  // The valid "a" comes before the number that is refused, so a loader that stored entries as it
  // went would already have replaced the old "a".
  put("number.json", R"({"a": "c", "z": 1})");
  put("cut.json", R"({"a": )");
  load_locale("good.json");
  EXPECT_EQ(error_of([] { load_locale("number.json"); }), "WTF?");
  EXPECT_THROW(load_locale("cut.json"), kvt::Error);
  EXPECT_EQ(get_locale_str("a"), U"b");
  EXPECT_EQ(kvt::locale_path, "good.json");
}

TEST(Store, AReplacedValueLivesOnAndMissesAskTheHandler) {
  Store<File> store;
  const auto first = store.push("a", std::make_shared<File>());
  // `first` still owns the replaced value, so the pointer stays usable while `find` gives the new
  // one.
  store.move("a", std::make_shared<File>());
  EXPECT_EQ(first->get_path(), "a");
  EXPECT_NE(store.find("a"), first);
  EXPECT_FALSE(store.find("b"));
  store.set_find_err_cb([&](const Str&) { return first; });
  EXPECT_EQ(store.find("b"), first);
}
