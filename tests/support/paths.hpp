#pragma once

#include "util/types.hpp"

/// The build folder of the running test or benchmark, with a closing '/'. It holds resources.zip and bin/.
Str build_dir();

/// The repository's root, with a closing '/'.
Str source_dir();

/// Opens the build's resources.zip as `kvt::archive`.
void open_shipped_archive();

Str read_text(const Str& path);

/// Writes a file, making the folders above it.
void write_text(const Str& path, Str_view text);

/// A fresh folder that is removed, with all in it, when the object ends.
class Temp_dir {
public:
  Temp_dir();
  ~Temp_dir();
  Temp_dir(const Temp_dir&) = delete;
  Temp_dir& operator=(const Temp_dir&) = delete;

  /// Ends with '/'.
  const Str& path() const { return m_path; }

private:
  Str m_path;
};

/// A temporary install: `kvt::cur_dir` is path() + "build/bin/", so that the settings, the log and the
/// screenshots land under path() + "build/", and the fallback resource folder is path() + "resources/".
class Temp_install : public Temp_dir {
public:
  Temp_install();
};
