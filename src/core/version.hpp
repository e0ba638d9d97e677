#pragma once
// Which build this is.

namespace kvt {

extern const char* const version;
extern const char* const build_date;
extern const char* const build_time;

} // namespace kvt
