/*
 * Lists the test pictures and draws the chosen one, looking its path up in the sprite store at
 * every draw.
 */
#include "game/util/test-images.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "game/util/backdrop.hpp"
#include "game/util/resource-folder.hpp"

Strs get_test_image_files() {
  Strs paths = get_res_files_in("graphic/images/misc/test images/");
  std::ranges::sort(paths);
  return paths;
}

void draw_test_image(Image& dst) {
  draw_backdrop(dst, sprite_store.find(test_image_path));
}
