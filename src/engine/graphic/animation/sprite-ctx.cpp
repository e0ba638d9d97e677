#include "engine/graphic/animation/sprite-ctx.hpp"

#include "engine/graphic/sprite/sprite-store.hpp"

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
  return sprite_store.move(use == 1 ? name : name + "#" + std::to_string(use), std::move(stored));
}

void release_generated_names() {
  generated_name_uses.clear();
}
