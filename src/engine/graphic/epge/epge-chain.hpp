#pragma once
// The post-effects in use, and their block of the settings file.

#include "engine/graphic/epge/epge.hpp"
#include "util/json-fwd.hpp"

namespace graphic {

/// Applied first to last. The chain is the only owner; an editor watches an effect through a `std::weak_ptr`,
/// as a settings reload may replace the chain under it.
inline std::vector<Shared<epge::Base>> epges;

} // namespace graphic

/// Updates and draws each effect in turn.
void apply_epges(Image& canvas, Delta_time dt);

/// Rebuilds the chain from the "epge" block. Unknown effects and mismatched parameters are logged and skipped;
/// a member of the wrong type, or a parameter beyond the effect's list, throws.
void load_epges(const json& block);

/// Writes the chain into the "epge" block; entries beyond the counts stay and mean nothing.
void save_epges(json& block);
