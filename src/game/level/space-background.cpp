/*
 * Draws and moves a sky of four picture layers. A layer stays hidden until its show method places
 * it, and updates do nothing before the stars are shown. Each update turns the player's sideways
 * speed into a drift, which a layer scales by its own speed along with its steady sinking. Two
 * layers also count a fade down from 1 to 0, which drawing hands to the blend function.
 */
#include "game/level/space-background.hpp"

#include <algorithm>

#include "core/graphic-settings.hpp"
#include "core/timing.hpp"
#include "engine/graphic/util/blend.hpp"
#include "engine/graphic/util/dither.hpp"

namespace {

// A layer's speed multiplies these two.
constexpr real sink_rate = 75;
// At a player speed of 300 the drift is about 10, so a layer of speed 0.1 moves sideways by 1
// pixel per second.
constexpr real drift_rate = 0.03333f;

// Fade per second.
constexpr double stars_fade_rate = 0.11717;
// From 1 to 0 the stars take about 8.5 seconds and the second galaxy about 182.
constexpr double galaxy_fade_rate = 0.0055;

Tilemap load_layer(const Str& name) {
  return Tilemap("graphic/images/levels/space/" + name + ".zip");
}

/// The nearest position at which a picture leaves no gap along one side of the canvas; 0 for one that is too small.
real cover(real pos, int picture_side, int canvas_side) {
  // A picture of 1000 on a canvas of 600 is held between -400 and 0. One of 500 gets at least 100
  // from the maximum, which the minimum then turns into 0.
  return std::min<real>(std::max(pos, static_cast<real>(canvas_side - picture_side)), 0);
}

} // namespace

void Space_background::Tilemap_layer::show_at(Vec new_pos) {
  shown = true;
  pos = new_pos;
}

void Space_background::Tilemap_layer::scroll(real drift, Delta_time dt) {
  // The stars, at speed 0.025, sink by 1.875 pixels per second, the first galaxy by 7.5.
  pos += Vec(drift * speed * dt, speed * sink_rate * dt);
}

void Space_background::Tilemap_layer::keep_over_canvas_width() {
  pos.x = cover(pos.x, tilemap.original_w(), graphic::canvas_w);
}

real Space_background::Tilemap_layer::centred_x() const {
  // Negative for a picture wider than the canvas, which then sticks out equally on both sides.
  return static_cast<real>(graphic::canvas_w - tilemap.original_w()) / 2;
}

void Space_background::Tilemap_layer::draw(Image& dst) const {
  // The last subtraction can take the fade below 0, so it is held at 0 before it is scaled to 255.
  if (shown)
    tilemap.draw(dst, pos, blend, fade > 0 ? static_cast<int>(fade * 255.0) : 0);
}

Space_background::Space_background()
    : m_bg{.tilemap = load_layer("bg"), .speed = 0.025f, .blend = blend_fade_out_max},
      m_galaxy_1{.tilemap = load_layer("galaxy 1"), .speed = 0.1f, .blend = blend_max},
      m_galaxy_2{.tilemap = load_layer("galaxy 2"), .speed = 0.025001f, .blend = blend_fade_out_max},
      m_galaxy_3{.tilemap = load_layer("galaxy 3"), .speed = 0.05f, .blend = blend_max} {}

void Space_background::show_stars() {
  // The picture's lower edge starts on the canvas's lower edge, which leaves all of its spare
  // height for sinking.
  m_bg.show_at({m_bg.centred_x(), graphic::canvas_h - m_bg.tilemap.original_h()});
  m_bg.fade = 1;
}

void Space_background::show_galaxy_1() {
  m_galaxy_1.show_at({-100, -300});
}

void Space_background::show_galaxy_2() {
  m_galaxy_2.show_at({m_galaxy_2.centred_x(), -310});
  m_galaxy_2.fade = 1;
}

void Space_background::show_galaxy_3() {
  m_galaxy_3.show_at({250, -190});
}

void Space_background::update(Vec player_velocity, Delta_time dt) {
  if (!m_bg.shown)
    return;
  // Negated, so the sky slides left when the player flies right.
  const real drift = -player_velocity.x * drift_rate;
  update_stars(drift, dt);
  update_galaxies(drift, dt);
}

void Space_background::update_stars(real drift, Delta_time dt) {
  if (m_bg.fade > 0)
    m_bg.fade = static_cast<real>(m_bg.fade - stars_fade_rate * dt);
  else
    m_bg.blend = blend_past;
  m_bg.scroll(drift, dt);
  m_bg.keep_over_canvas_width();
  // Once the upper edge of the picture reaches the top of the canvas, the stars stop sinking.
  m_bg.pos.y = cover(m_bg.pos.y, m_bg.tilemap.original_h(), graphic::canvas_h);
}

void Space_background::update_galaxies(real drift, Delta_time dt) {
  for (Tilemap_layer* galaxy : {&m_galaxy_1, &m_galaxy_2, &m_galaxy_3})
    if (galaxy->shown)
      galaxy->scroll(drift, dt);
  // The other two galaxies are not held and may drift off sideways. On a hidden layer this has no
  // lasting effect, as showing it sets a new position.
  m_galaxy_2.keep_over_canvas_width();
  if (m_galaxy_2.fade > 0)
    m_galaxy_2.fade = static_cast<real>(m_galaxy_2.fade - galaxy_fade_rate * dt);
}

void Space_background::draw(Image& dst) const {
  // Otherwise the layers blend over what the image already holds.
  if (m_clear_frame)
    dst.fill(pal8::black);
  // From back to front.
  for (const Tilemap_layer* layer : {&m_bg, &m_galaxy_1, &m_galaxy_2, &m_galaxy_3})
    layer->draw(dst);
  dither_ordered(dst, static_cast<int>(graphic::frame_count % dither_side));
}
