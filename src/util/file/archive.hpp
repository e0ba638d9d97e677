#pragma once

#include <unordered_map>

#include "util/file/file.hpp"

struct zip;

/// A zip archive, read from memory. Calls on one archive must not overlap.
class Archive : public Resource {
public:
  /// Reads the whole file. Throws `kvt::Error` when it is missing or no zip archive.
  explicit Archive(const Str& path);

  /// Opens an archive that is itself a resource, taking over its bytes.
  explicit Archive(File&& file);

  /// One entry, unpacked and checked. The name may differ from the stored one in ASCII case, '\', "//" and "./".
  /// An empty entry gives a warning and a `File` without a path; a missing or damaged one throws `kvt::Error`.
  File get_file(Str name) const;

  /// The entry names in the archive's order.
  Strs get_all_names(bool with_dirs) const;

private:
  struct Zip_closer {
    void operator()(zip* handle) const;
  };

  bool open_bytes();

  Bytes m_bytes; ///< the handle reads from these, so they come before it
  std::unique_ptr<zip, Zip_closer> m_zip;
  Strs m_names;
  std::unordered_map<Str, std::uint64_t> m_index_by_lower_name;
};
