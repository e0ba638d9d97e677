#pragma once
// What the debug switches show of the entities.

#include "util/vec.hpp"

class Collidable;
class Entity;
class Entity_mgr;
class Image;

namespace kvt {

/// Hitbox outlines gather here, so that the game scene can lay them over everything else. Null outside a game.
inline Shared<Image> debug_layer;

} // namespace kvt

/// The entity's coordinates and hit points, as far as `kvt::debug_coords` and `kvt::debug_lives` ask for them.
void draw_debug_texts(Image& dst, Entity& entity, Vec offset);

/// Outlines the hitbox in `kvt::debug_layer`, in red while the entity touches something.
void draw_hitbox(Collidable& entity, Vec offset);

/// A 300 x 200 panel with a map of the manager's slots and its memory use.
void draw_entity_stats(Image& dst, const Entity_mgr& manager, Vec pos);
