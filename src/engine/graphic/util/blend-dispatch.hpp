#pragma once
/// Takes the call through a `blend_pf` out of pixel loops. All blends come down to a few kinds of
/// functor, so a loop written once as a template is compiled a few times, not thirty.
#include "engine/graphic/util/blend.hpp"

/// Each functor is `Pal8 operator()(Pal8 in, Pal8 bg)`. Pass them by value.
namespace blender {

struct Copy {
  Pal8 operator()(Pal8 in, Pal8) const { return in; }
};

struct No_black {
  Pal8 operator()(Pal8 in, Pal8 bg) const { return blend_no_black(in, bg); }
};

/// A two-pixel table.
struct Table {
  const Pal8* entries;
  Pal8 operator()(Pal8 in, Pal8 bg) const { return entries[in * pal8::count + bg]; }
};

/// One level of a three-operand table.
struct Level {
  const Pal8* entries;
  Pal8 operator()(Pal8 in, Pal8 bg) const { return entries[bg * pal8::count + in]; }
};

/// A result that depends on the drawn pixel alone.
struct Map {
  const Pal8* entries;
  Pal8 operator()(Pal8 in, Pal8) const { return entries[in]; }
};

/// Any other function.
struct Call {
  blend_pf function;
  int optional;
  Pal8 operator()(Pal8 in, Pal8 bg) const { return function(in, bg, optional); }
};

/// The registry's row for a function, or null.
const Named_blend* find_named(blend_pf bf);

/// What a colour-cycling blend turns each index into at this moment.
Color_map cycle_map(blend_pf bf, int phase);

} // namespace blender

/// Calls `draw(blend)` once, with a functor for which `blend(in, bg) == bf(in, bg, optional)`:
/// @code
/// with_blend(bf, 0, [&](auto blend) { for (Pal8& p : row) p = blend(color, p); });
/// @endcode
template <class Draw>
void with_blend(blend_pf bf, int optional, Draw&& draw) {
  if (bf == blend_past) {
    draw(blender::Copy{});
  } else if (bf == blend_no_black) {
    draw(blender::No_black{});
  } else if (bf == blend_alpha || bf == blend_fade_out_max) {
    draw(blender::Level{bf == blend_alpha ? alpha_level(optional) : fade_out_max_level(optional)});
  } else if (const Named_blend* named = blender::find_named(bf); named && named->table) {
    draw(blender::Table{named->table->data()});
  } else if (named && named->cycles) {
    const Color_map map = blender::cycle_map(bf, optional);
    draw(blender::Map{map.data()});
  } else {
    draw(blender::Call{bf, optional});
  }
}
