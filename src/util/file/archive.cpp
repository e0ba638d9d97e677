/*
 * Opens a zip archive held in memory and unpacks single entries on request. Both constructors fill
 * `m_bytes` and then call `open_bytes`, which opens the handle over those bytes and indexes the
 * entries by lower-case name. `get_file` normalises the requested name, finds the index, checks
 * the sizes in the entry's header and leaves the reading to `unpack`.
 */
#include "util/file/archive.hpp"

#include <zip.h>

#include <algorithm>
#include <iterator>

#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

namespace {

/// Deflate cannot pack tighter than this, so a larger size in a header is damage, and not worth allocating.
constexpr std::uint64_t best_compression_ratio = 1032;

// Backslashes are converted first, so that doubled ones collapse as well: `a\\.\b` becomes
// `a//./b`, then `a/./b`, then `a/b`.
Str normalise_entry_name(Str name) {
  name = with_forward_slashes(std::move(name));
  name.erase(std::unique(name.begin(), name.end(), [](char a, char b) { return a == '/' && b == '/'; }), name.end());
  delete_all(name, "./");
  return name;
}

[[noreturn]] void fail_damaged() {
  kvt::fail("Archive.get_file: zip_entry_noallocread: extracting data using no memory allocation");
}

Bytes unpack(zip_t* handle, std::uint64_t index, std::uint64_t size) {
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(handle, index, 0), &zip_fclose);
  if (!entry)
    fail_damaged();
  Bytes bytes(size);
  // libzip tests the CRC only when a read meets the end of the entry.
  char past_the_end = 0;
  // The first read must deliver the full size. The second must return 0: a positive count means
  // that the entry is longer than its header says, a negative one that the check at its end
  // failed.
  if (zip_fread(entry.get(), bytes.data(), size) != static_cast<zip_int64_t>(size) ||
      zip_fread(entry.get(), &past_the_end, 1) != 0)
    fail_damaged();
  return bytes;
}

} // namespace

void Archive::Zip_closer::operator()(zip* handle) const {
  zip_discard(handle);
}

Archive::Archive(const Str& path) {
  Resource::set_path(with_forward_slashes(path));
  log_debug("Archive: load \"{}\"", get_path());
  m_bytes = mem_from_file(get_path());
  kvt::require(open_bytes(), "Archive.c-tor: zip error ({})", get_path());
}

Archive::Archive(File&& file) : m_bytes(std::move(file.data)) {
  Resource::set_path(file.get_path());
  log_debug("Archive: load from memory \"{}\"", get_path());
  kvt::require(open_bytes(), "Archive.move c-tor: zip error ({})", get_path());
}

bool Archive::open_bytes() {
  // libzip would take no bytes for a new, empty archive.
  if (m_bytes.empty())
    return false;
  // The 0 tells libzip not to free the buffer, which stays owned by `m_bytes`. It is not copied
  // either, so `m_bytes` must not change while the handle is open.
  zip_source_t* source = zip_source_buffer_create(m_bytes.data(), m_bytes.size(), 0, nullptr);
  m_zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
  if (!m_zip) {
    // A successful open hands the source to the handle; after a failed one it is still ours to
    // free.
    zip_source_free(source);
    return false;
  }

  for (zip_int64_t index = 0; index < zip_get_num_entries(m_zip.get(), 0); ++index) {
    const char* name = zip_get_name(m_zip.get(), index, ZIP_FL_ENC_RAW);
    if (!name)
      return false;
    m_names.push_back(with_forward_slashes(name));
    // `emplace` keeps the first of several names that differ only in case: with `A.txt` before
    // `a.txt`, both are listed, but a lookup finds `A.txt`.
    m_index_by_lower_name.emplace(str_tolower(m_names.back()), index);
  }
  return true;
}

File Archive::get_file(Str name) const {
  name = normalise_entry_name(std::move(name));
  log_debug("Archive.get_file:\"{}\"", name);

  const auto found = m_index_by_lower_name.find(str_tolower(name));
  if (name.empty() || found == m_index_by_lower_name.end())
    kvt::fail("Archive.get_file: zip_entry_open \"{}\": {}", name,
              name.empty() ? "invalid entry name" : "entry not found");

  zip_stat_t status;
  // Runs before `unpack` allocates anything. With 10 compressed bytes, 11351 unpacked ones pass
  // (11351 / 1032 = 10) and 11352 do not. The compressed size comes from the header too, so it
  // counts for no more than the whole archive holds. Dividing avoids the overflow that a
  // multiplication could have.
  if (zip_stat_index(m_zip.get(), found->second, 0, &status) != 0 ||
      status.size / best_compression_ratio > std::min<std::uint64_t>(status.comp_size, m_bytes.size()))
    fail_damaged();
  if (status.size == 0) {
    log_warning("Archive.get_file: file \"{}\" is empty", name);
    return {};
  }
  return {name, unpack(m_zip.get(), found->second, status.size)};
}

Strs Archive::get_all_names(bool with_dirs) const {
  Strs names;
  std::copy_if(m_names.begin(), m_names.end(), std::back_inserter(names),
               [with_dirs](const Str& name) { return with_dirs || !(name.empty() || name.ends_with('/')); });
  return names;
}
