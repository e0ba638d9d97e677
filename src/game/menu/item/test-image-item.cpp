/*
 * Builds a choice list from the test image files, showing each by its stem but storing the full
 * path in `test_image_path`.
 */
#include "game/menu/item/test-image-item.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "core/locale.hpp"
#include "game/menu/item/list-item.hpp"
#include "game/util/test-images.hpp"
#include "util/file/file-io.hpp"
#include "util/unicode.hpp"

namespace {

// A path that is not in the list gives 0, so the first image is then shown as current, while
// `test_image_path` keeps its value until the user steps.
std::size_t get_cur_test_image_index(const Strs& paths) {
  const auto found = std::ranges::find(paths, test_image_path);
  return found == paths.end() ? 0 : found - paths.begin();
}

} // namespace

Shared<Menu_item> get_test_image_list() {
  const Strs paths = get_test_image_files();
  Menu_list_item::Items choices;
  for (const Str& path : paths)
    choices.push_back({utf8_to_32(get_stem(path)), {}, [path] { test_image_path = path; }});

  return std::make_shared<Menu_list_item>(get_locale_str("graphic_menu.test_image_list.title"), std::move(choices),
                                          [paths] { return get_cur_test_image_index(paths); });
}
