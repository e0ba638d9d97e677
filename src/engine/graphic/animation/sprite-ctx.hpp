#pragma once
#include <memory>

#include "engine/graphic/sprite/sprite.hpp"
#include "util/snapshot.hpp"
#include "util/vec.hpp"

/// A sprite of an animation and where to draw it. The sprite belongs to `sprite_store` and is gone once it has left the
/// store.
struct Sprite_ctx {
  std::weak_ptr<Sprite> sprite{};
  Vec offset{}; ///< of the sprite's top-left corner from the drawing position

  /// This record, referring to what the store holds under the sprite's path. If that is nothing, a copy is stored as
  /// path + ".copy".
  Sprite_ctx resolved() const;
};

/// Puts a sprite made for an animation into `sprite_store`. Frames that share a source ask for the same names, so a
/// name that is taken gets "#2", "#3" and so on, and no frame loses its sprite to a later one.
Shared<Sprite> store_generated_sprite(const Str& name, Sprite sprite);

/// Frees every generated name, so that the next load of the animations replaces the sprites of this one and the store
/// does not grow.
void release_generated_names();

/// How often each name was asked for since the animations were last loaded: a test puts it back when it ends.
Snapshot save_generated_names();
void restore_generated_names(const Snapshot& saved);
