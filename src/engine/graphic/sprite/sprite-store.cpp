/*
 * Owns the global sprite store and fills it on demand: a failed lookup calls find_err_cb, which
 * loads the sprite through sprite_loader and pushes it.
 */
#include "engine/graphic/sprite/sprite-store.hpp"

#include "core/resources.hpp"
#include "engine/graphic/sprite/sprite-io.hpp"
#include "util/error.hpp"
#include "util/file/file.hpp"
#include "util/log.hpp"

Store<Sprite> sprite_store;

void load_resources() {
  log_info("загрузка ресурсов...");
  sprite_store.clear();
  sprite_store.set_find_err_cb(find_err_cb);
}

Shared<Sprite> sprite_loader(const Str& name) {
  try {
    const File file = load_res(name);
    kvt::require(!file.data.empty(), "load sprite(M): file is empty");
    // Decoding into a fresh sprite means that a failure discards it and callers never see a
    // half-filled one.
    auto sprite = std::make_shared<Sprite>();
    _data_to_sprite(*sprite, file);
    return sprite;
  } catch (...) {
    log_error("не удалось найти спрайт с имененм \"{}\"", name);
    return {};
  }
}

Shared<Sprite> find_err_cb(const Str& name) {
  // Only a loaded sprite is pushed; a failure leaves no null entry in the store.
  if (const auto sprite = sprite_loader(name))
    return sprite_store.push(name, sprite);
  log_error("sprite \"{}\" not finded", name);
  return {};
}
