/*
 * Picks a grey on every restart and fills the whole canvas with it.
 */
#include "game/bgp/plain.hpp"

#include "util/random.hpp"

namespace bgp {

void Simple_color::restart() {
  m_color = static_cast<Pal8>(rand_fast(pal8::grey_end));
}

void Simple_color::draw(Image& dst) const {
  dst.fill(m_color);
}

} // namespace bgp
