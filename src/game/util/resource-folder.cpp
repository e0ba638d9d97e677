/*
 * Keeps the resource names that contain the folder's text, wherever it stands in them.
 */
#include "game/util/resource-folder.hpp"

#include "core/resources.hpp"

Strs get_res_files_in(Str_view folder) {
  Strs names = get_all_res_names(false);
  std::erase_if(names, [folder](const Str& name) { return name.find(folder) == Str::npos; });
  return names;
}
