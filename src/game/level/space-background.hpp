#pragma once
#include "game/level/util/tilemap.hpp"

/// The sky of the space level: a star field and three galaxies, which the script brings in one by one.
/// They sink slowly and drift against the player's sideways motion, the nearer ones faster.
class Space_background {
public:
  Space_background();

  /// Fades the star field in. Nothing moves before this.
  void show_stars();
  void show_galaxy_1();
  /// This one takes three minutes to fade in.
  void show_galaxy_2();
  void show_galaxy_3();

  /// Without clearing, the frames smear over each other.
  void set_clear_frame(bool clear) { m_clear_frame = clear; }

  void update(Vec player_velocity, Delta_time dt);
  void draw(Image& dst) const;

private:
  struct Tilemap_layer {
    Tilemap tilemap;
    real speed{};
    blend_pf blend{};
    Vec pos{};
    bool shown = false;
    real fade{}; ///< from 1, unseen, down to 0; only for a layer that fades in

    void show_at(Vec new_pos);
    void scroll(real drift, Delta_time dt);
    void keep_over_canvas_width();
    real centred_x() const;
    void draw(Image& dst) const;
  };

  void update_stars(real drift, Delta_time dt);
  void update_galaxies(real drift, Delta_time dt);

  Tilemap_layer m_bg;
  Tilemap_layer m_galaxy_1;
  Tilemap_layer m_galaxy_2;
  Tilemap_layer m_galaxy_3;
  bool m_clear_frame = true;
};
