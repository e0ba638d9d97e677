#pragma once
#include "core/store.hpp"
#include "engine/graphic/sprite/sprite.hpp"

/// Every sprite in use, by resource name. After `load_resources`, `find` loads what it lacks.
extern Store<Sprite> sprite_store;

/// Empties the store and makes it load sprites on first use.
void load_resources();

/// A new sprite decoded from a resource. Any failure is logged and gives null.
Shared<Sprite> sprite_loader(const Str& name);

/// The store's miss handler: loads the sprite and stores it. A failure is logged and gives null.
Shared<Sprite> find_err_cb(const Str& name);
