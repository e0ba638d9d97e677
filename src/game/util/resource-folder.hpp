#pragma once
#include "util/types.hpp"

/// The names of the files in a resource folder such as "graphic/images/palettes/" and in its subfolders, in listing
/// order.
Strs get_res_files_in(Str_view folder);
