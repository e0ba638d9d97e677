/*
 * Mixes each frame with a trail image that carries what earlier frames left behind. `draw` looks
 * up each pair of trail and new pixel in a table, which yields both the colour to show and the
 * next trail. `mix` does the arithmetic but runs only from `tabulate`, when the settings differ
 * from those of the table.
 */
#include "engine/graphic/epge/effect.hpp"
#include "engine/graphic/epge/effects/effects.hpp"

namespace epge {

namespace {

class Fading final : public Effect {
public:
  Fading() : Effect("fading") {}

  Params params() override {
    return {
        param("power", m_settings.power, {0.01, 0.99, 0.01, 0.03}, "0.99 - slow fading, 0.01 - fast"),
        param("mode", m_settings.mode, {0, 2, 1, 1}, "pixel blending modes:\n  0 - average, 1 - max, 2 - min"),
    };
  }

  void draw(Image& dst) override {
    // The loop below walks both images in step and relies on their being equally long.
    if (m_trail.size() != dst.size())
      m_trail = dst;
    // Both settings start out equal, so it is the empty check that brings about the first
    // tabulation.
    if (m_outcomes.empty() || m_settings != m_tabulated)
      tabulate();

    const Outcome* outcomes = m_outcomes.data();
    Pal8* trail = m_trail.data();
    for (Pal8& pixel : dst.pixels()) {
      const Outcome outcome = outcomes[*trail * pal8::count + pixel];
      pixel = outcome.shown;
      *trail++ = outcome.trail;
    }
  }

private:
  enum Mode { average, lighter, darker };

  struct Settings {
    double power = 0.8;
    int mode = lighter;

    bool operator==(const Settings&) const = default;
  };

  struct Outcome {
    Pal8 shown;
    Pal8 trail;
  };

  Outcome mix(Pal8 trail, Pal8 pixel) const {
    // Redness comes from the new pixel alone, so a red thing leaves a grey trail on grey ground.
    const auto color = [pixel](double lightness) {
      return color_from_real(static_cast<float>(lightness), is_red(pixel));
    };
    const double before = pal8_lightness[trail];
    const double now = pal8_lightness[pixel];
    // At power 0.8, a trail of 0.9 and a pixel of 0.3 give: `lighter` shows 0.9 and keeps 0.7,
    // `darker` shows 0.3 and keeps 0.5, `average` shows and keeps 0.78.
    const double decay = 1 - m_settings.power;
    if (m_settings.mode == lighter)
      return {color(std::max(before, now)), color(std::max(before, now) - decay)};
    if (m_settings.mode == darker)
      return {color(std::min(before, now)), color(std::min(before, now) + decay)};
    const Pal8 mixed = color(m_settings.power * before + decay * now);
    return {mixed, mixed};
  }

  void tabulate() {
    m_tabulated = m_settings;
    m_outcomes.resize(pal8::count * pal8::count);
    for (int trail = 0; trail < pal8::count; ++trail)
      for (int pixel = 0; pixel < pal8::count; ++pixel)
        m_outcomes[trail * pal8::count + pixel] = mix(static_cast<Pal8>(trail), static_cast<Pal8>(pixel));
  }

  Settings m_settings;
  Settings m_tabulated;
  std::vector<Outcome> m_outcomes; ///< `mix` of every pair, for `m_tabulated`
  Image m_trail;
};

} // namespace

Unique<Base> make_fading() {
  return std::make_unique<Fading>();
}

} // namespace epge
