#pragma once
// For headers that only pass JSON values on; the full library is slow to compile.

#include <nlohmann/json_fwd.hpp>

using json = nlohmann::json;
