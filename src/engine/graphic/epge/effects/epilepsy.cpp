/*
 * Makes the whole picture flicker at once, by combining all pixels of a frame with the same random
 * number.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"
#include "engine/graphic/epge/effects/index-operation.hpp"
#include "engine/graphic/epge/effects/modes.hpp"
#include "util/random.hpp"

namespace epge {

namespace {

class Epilepsy final : public Effect {
public:
  Epilepsy() : Effect("epilepsy") {}

  Params params() override {
    return {param("mode", m_mode, {0, 7, 1, 1},
                  "pixel blending modes:\n  0 - XOR, 1 - &, 2 - |, 3 - +,\n  4 - *,   5 - >, 6 - <, 7 - average")};
  }

  void draw(Image& dst) override {
    using enum Index_operation;
    // The order follows the mode numbers in the help text. `add` at 3 moves the later ones up by
    // one against the list in color-rotation.cpp, so the same number can mean another operation
    // there.
    constexpr std::array operations{bit_xor, bit_and, bit_or, add, multiply, larger, smaller, average};
    apply_index_operation(dst, by_mode(operations, m_mode), static_cast<int>(rand_fast(pal8::count - 1)));
  }

private:
  int m_mode = 2;
};

} // namespace

Unique<Base> make_epilepsy() {
  return std::make_unique<Epilepsy>();
}

} // namespace epge
