#pragma once
// The instructions that name keys. A key that is held stands in brackets, so they are made anew in every step.
#include "util/types.hpp"

namespace tutorial {

utf32 motion_keys_text();
utf32 shoot_key_text();
utf32 focus_key_text();

} // namespace tutorial
