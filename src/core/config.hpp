#pragma once

#include "util/json-fwd.hpp"

namespace kvt {

/// The settings file as it was last read or saved, with any members that nothing reads. Null before that.
extern json config;

} // namespace kvt
