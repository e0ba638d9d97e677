// kvt-pack ARCHIVE FOLDER...
// Packs the files below the folders into one zip archive. Entries are sorted and carry a fixed date, so the
// same files always give the same bytes. A folder whose name ends in ".zip" becomes a nested archive.

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Entry name -> the file, or the folder of a nested archive.
using Entries = std::map<std::string, fs::path>;

constexpr zip_uint32_t compression_level = 4;
constexpr zip_uint32_t readable_file_mode = 0100644U << 16;

/// Zip dates are local times, so the fixed one is made in local time too.
std::time_t fixed_date() {
  std::tm date{};
  date.tm_year = 100;
  date.tm_mday = 1;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

void collect(const fs::path& root, Entries& entries) {
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->is_directory() && it->path().extension() != ".zip")
      continue;
    it.disable_recursion_pending();
    entries[it->path().lexically_relative(root).generic_string()] = it->path();
  }
}

void add_file(zip_t* zip, const std::string& name, const fs::path& file) {
  zip_source_t* source = zip_source_file(zip, file.c_str(), 0, -1);
  const zip_int64_t index = source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    throw std::runtime_error(file.string() + ": " + zip_strerror(zip));
  }
  zip_file_set_mtime(zip, index, fixed_date(), 0);
  zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, readable_file_mode);
  zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, compression_level);
}

void pack(const fs::path& archive, const std::vector<fs::path>& folders) {
  Entries entries;
  for (const auto& folder : folders)
    collect(folder, entries);

  std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     &zip_discard);
  if (!zip)
    throw std::runtime_error("cannot create " + archive.string());

  // libzip reads its sources only while it closes, so nested archives wait in files until then.
  std::vector<fs::path> nested;
  for (const auto& [name, path] : entries) {
    if (!fs::is_directory(path)) {
      add_file(zip.get(), name, path);
      continue;
    }
    nested.emplace_back(archive.string() + "." + std::to_string(nested.size()));
    pack(nested.back(), {path});
    add_file(zip.get(), name, nested.back());
  }

  if (zip_close(zip.get()) != 0)
    throw std::runtime_error(archive.string() + ": " + zip_strerror(zip.get()));
  static_cast<void>(zip.release()); // zip_close has freed it
  for (const auto& file : nested)
    fs::remove(file);
}

} // namespace

int main(int argc, char** argv) {
  try {
    if (argc < 3)
      throw std::runtime_error("usage: kvt-pack ARCHIVE FOLDER...");
    pack(argv[1], {argv + 2, argv + argc});
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kvt-pack: %s\n", error.what());
    return 1;
  }
}
