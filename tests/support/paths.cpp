/*
 * Finds the build and source folders from the running executable, whatever the working folder is,
 * and makes files and temporary folders for tests.
 */
#include "support/paths.hpp"

#include <cstdlib>
#include <filesystem>

#include "core/paths.hpp"
#include "core/resources.hpp"
#include "util/error.hpp"
#include "util/file/file-io.hpp"

namespace fs = std::filesystem;

Str build_dir() {
  // For /b/bin/tests the first parent_path gives /b/bin and the second /b.
  return fs::canonical("/proc/self/exe").parent_path().parent_path().string() + "/";
}

Str source_dir() {
  return fs::canonical(build_dir() + "source").string() + "/";
}

void open_shipped_archive() {
  kvt::archive = std::make_unique<Archive>(build_dir() + "resources.zip");
}

Str read_text(const Str& path) {
  const Bytes bytes = mem_from_file(path);
  return {bytes.begin(), bytes.end()};
}

void write_text(const Str& path, Str_view text) {
  fs::create_directories(fs::path(path).parent_path());
  File_writer writer;
  writer.open(path);
  writer.write(text.data(), text.size());
}

Temp_dir::Temp_dir() : m_path((fs::temp_directory_path() / "kvt-XXXXXX").string()) {
  // mkdtemp writes the final name over the six X in m_path itself, so the '/' can only follow
  // afterwards.
  kvt::require(mkdtemp(m_path.data()) != nullptr, "cannot make {}", m_path);
  m_path += '/';
}

Temp_dir::~Temp_dir() {
  // With an error_code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(m_path, ignored);
}

Temp_install::Temp_install() {
  kvt::cur_dir = path() + "build/bin/";
  fs::create_directories(kvt::cur_dir);
  fs::create_directories(path() + "resources");
}
