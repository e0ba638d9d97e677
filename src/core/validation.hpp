#pragma once
// Digests of the executable and the archive, so that a log tells which build wrote it.

#include "util/types.hpp"

namespace kvt {

inline Str exe_sha256;
inline Str archive_sha256;

} // namespace kvt

/// Computes and logs both. Throws `kvt::Error` when either file is missing.
void init_validation_info();
