#pragma once
#include "util/json-fwd.hpp"

/// The animation file. Its lists are objects, read in the byte order of their keys ("10" comes before "2"). Every key
/// is optional.
///
///     {"animations": {"name": {
///       "hitbox": {"polygons": {"0": {"offset": [0, 0], "points": {"0": [-3, 3], "1": [0, -3], "2": [3, 3]}}}},
///       "frames": {"0": {
///         "duration": 0.1,            seconds
///         "directions": 16,           0 to 3600; a frame with 0 shows nothing
///         "sprite path": "a.png",
///         "sprite offset": [-8, -8],
///         "rotate offset": [0, 0],
///         "cgp": "cross",             or "box"
///         "ccf": "most common"        or "max", "min", "average"
///       }}}}}

/// Replaces `anim_mgr` by the animations of "scripts/gameplay/animation.json".
void load_anims();

/// Replaces `anim_mgr` by the animations of a parsed file. A faulty one throws `kvt::Error` with its name; those before
/// it stay.
void read_anims(const json& root);
