#pragma once
#include <functional>

#include "util/types.hpp"

/// Polls until `done` holds. Only a failure takes long: the limit allows for sanitizers on a busy machine.
/// Throws `kvt::Error`, naming `what`, when it runs out.
void wait_until(Str_view what, const std::function<bool()>& done);
