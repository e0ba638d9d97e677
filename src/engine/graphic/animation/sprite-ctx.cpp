/*
 * Links animation records to the sprites held in `sprite_store` and names the sprites generated
 * for them. `resolved` turns to `store_generated_sprite` when the path is not stored, which picks
 * a suffix from the count for that name. Clearing or restoring the counts therefore decides which
 * names the next requests get.
 */
#include "engine/graphic/animation/sprite-ctx.hpp"

#include <unordered_map>

#include "engine/graphic/sprite/sprite-store.hpp"

namespace {
/// How often each name was asked for since the animations were last loaded.
std::unordered_map<Str, int> generated_name_uses;
} // namespace

Sprite_ctx Sprite_ctx::resolved() const {
  const Shared<Sprite> own = sprite.lock();
  if (!own)
    return {{}, offset};
  if (const Shared<Sprite> stored = sprite_store.find(own->get_path()))
    return {stored, offset};
  return {store_generated_sprite(own->get_path() + ".copy", *own), offset};
}

Shared<Sprite> store_generated_sprite(const Str& name, Sprite sprite) {
  const int use = ++generated_name_uses[name];
  auto stored = std::make_shared<Sprite>(std::move(sprite));
  stored->set_generated(true);
  // Three requests for "a" are stored as "a", "a#2" and "a#3".
  return sprite_store.move(use == 1 ? name : name + "#" + std::to_string(use), std::move(stored));
}

void release_generated_names() {
  generated_name_uses.clear();
}

Snapshot save_generated_names() {
  return Snapshot(generated_name_uses);
}

void restore_generated_names(const Snapshot& saved) {
  generated_name_uses = saved.get<std::unordered_map<Str, int>>();
}
