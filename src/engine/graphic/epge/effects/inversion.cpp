/*
 * Inverts the frame either through the inversion table or, with the glitch option, by flipping all
 * eight bits of each palette index, so that 0x12 becomes 0xED whatever colours the two stand for.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/index-operation.hpp"
#include "engine/graphic/util/pixel-ops.hpp"

namespace epge {

namespace {

class Epge_inversion final : public Effect {
public:
  Epge_inversion() : Effect("inversion") {}

  Params params() override { return {param("with_glitchez", m_with_glitchez, "less accurate")}; }

  void draw(Image& dst) override {
    if (m_with_glitchez)
      apply_index_operation(dst, Index_operation::bit_xor, 0xFF);
    else
      apply_table_inv_safe(dst);
  }

private:
  bool m_with_glitchez = false;
};

} // namespace

Unique<Base> make_inversion() {
  return std::make_unique<Epge_inversion>();
}

} // namespace epge
