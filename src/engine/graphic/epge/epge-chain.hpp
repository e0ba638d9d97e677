#pragma once
// The post-effects in use, and their block of the settings file.

#include <functional>

#include "engine/graphic/epge/epge.hpp"
#include "util/json-fwd.hpp"

namespace graphic {

/// Applied first to last. The chain is the only owner; an editor watches an effect through a `std::weak_ptr`,
/// as a settings reload may replace the chain under it.
inline std::vector<Shared<epge::Base>> epges;

} // namespace graphic

/// Updates and draws each effect in turn.
void apply_epges(Image& canvas, Delta_time dt);

/// Runs one read of the block, told where the member read lies below the block, such as "EPGE_1"."PARAM_0"
/// (quoted keys joined by dots; empty for the block itself), so that the caller can name it in an error. It must
/// let what `read` throws pass out, in its own form or another.
using Epge_member_guard = std::function<void(const Str& member, const std::function<void()>& read)>;

/// Rebuilds the chain from the "epge" block. Unknown effects and mismatched parameters are logged and skipped;
/// a member of the wrong type, or a parameter beyond the effect's list, throws, through `guard` when it is given.
void load_epges(const json& block, const Epge_member_guard& guard = {});

/// Writes the chain into the "epge" block; entries beyond the counts stay and mean nothing.
void save_epges(json& block);
