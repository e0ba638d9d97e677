/*
 * Computes each point from the frame number alone, with no state kept between calls. One hash
 * chain from a fixed seed gives the starts and velocities, so a larger count leaves the earlier
 * points as they were.
 */
#include "game/bgp/legacy/bounding-points.hpp"

namespace bgp {
namespace {

constexpr std::uint32_t first_hash = 97997;
constexpr Vec first_velocity{-3, 1};

constexpr std::uint32_t next_hash(std::uint32_t x) {
  return x % 37891 * 123456789 + 313242;
}

constexpr int velocity_of(std::uint32_t hash) {
  return static_cast<int>(hash % 8) - 4;
}

// `side` must not be 0. With a side of 100 and a start of 30, travelling 80 gives 10, and
// travelling -50 gives 20.
double coordinate(std::uint32_t start_hash, real travelled, int side) {
  return std::fmod(std::abs(double{travelled} + start_hash % side), side);
}

} // namespace

std::vector<Vec> bounding_points(int count, real speed, int frame, const Image& area) {
  const real time = static_cast<real>(frame) * speed;
  std::vector<Vec> points;
  std::uint32_t hash = first_hash;
  Vec velocity = first_velocity;
  for (int i = 0; i < count; ++i) {
    const std::uint32_t y_hash = next_hash(next_hash(next_hash(hash)));
    hash = next_hash(y_hash);
    points.emplace_back(coordinate(hash, velocity.x * time, area.width()),
                        coordinate(y_hash, velocity.y * time, area.height()));
    // This is for the next point; the first one uses `first_velocity`.
    velocity = {velocity_of(next_hash(next_hash(hash))), velocity_of(next_hash(hash))};
  }
  return points;
}

} // namespace bgp
