#include "core/version.hpp"

namespace kvt {

const char* const version = "v0.1.0";
const char* const build_date = __DATE__;
const char* const build_time = __TIME__;

} // namespace kvt
