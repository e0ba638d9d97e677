// Shows every post-effect over the same moment of the space level, as docs/effects.png.

#include "contact-sheet.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "engine/graphic/image/image-save.hpp"
#include "support/game/space-fight.hpp"
#include "util/random.hpp"
#include "util/unicode.hpp"

namespace {

constexpr int columns = 3;
constexpr int steps_per_frame = 4;
constexpr Seconds frame_time = 1.0 / 60;
/// Enough for trails to form.
constexpr int frame_count = 12;

struct Tweak {
  Str_view effect;
  Str_view param;
  Str_view value;
};

/// Where the defaults would show little in a still picture, or differ from run to run.
constexpr Tweak tweaks[] = {
    {"3D display", "depth", "0.96"},    {"3D display", "Bg_shading", "0.2"}, {"noise", "power", "0.4"},
    {"color_rotation", "speed", "0.1"}, {"flashes", "chance", "1"},          {"flashes", "radius", "6"},
    {"flashes", "threadid", "1"},       {"resize", "width", "400"},          {"resize", "height", "240"},
    {"shaker", "offset", "8"},          {"shaker", "blend_mode", "1"},
};

/// Returns what it changed, for the label.
Str apply_tweaks(epge::Base& effect) {
  Str changes;
  for (const auto& param : effect.params())
    for (const Tweak& tweak : tweaks)
      if (tweak.effect == effect.name() && tweak.param == param->name) {
        param->set_value(Str(tweak.value));
        changes += ", " + param->name + " " + param->get_value();
      }
  return changes;
}

Labelled_picture show(epge::Base& effect, const std::vector<Image>& frames) {
  Labelled_picture cell{effect.title() + utf8_to_32(apply_tweaks(effect)), {}};
  set_rand_seed(1);
  for (const Image& frame : frames) {
    cell.picture = frame;
    effect.update(frame_time);
    effect.draw(cell.picture);
  }
  return cell;
}

} // namespace

int main() {
  Running_game game(Running_game::Start::space);
  play_to_a_fight(game);
  std::vector<Image> frames;
  for (int i = 0; i < frame_count; ++i) {
    game.step(steps_per_frame);
    frames.push_back(game.draw());
  }

  std::vector<Labelled_picture> cells{{U"No effect", frames.back()}};
  for (const auto& [key, make] : get_epge_makers())
    cells.push_back(show(*make(), frames));
  save(contact_sheet(cells, columns), source_dir() + "docs/effects.png");
}
