#pragma once

#include "core/image-fwd.hpp"
#include "engine/graphic/epge/param.hpp"

namespace epge {

/// A post-effect: it changes the finished frame in place.
class Base {
public:
  virtual ~Base() = default;

  /// The key in the registry and in the settings file.
  virtual Str name() const = 0;

  /// Translated at every call.
  virtual utf32 title() const = 0;
  virtual utf32 desc() const = 0;

  /// Called before each `draw` with the real time that has passed.
  virtual void update(Delta_time /*dt*/) {}

  virtual void draw(Image& dst) = 0;

  /// New handles on this effect's fields; they must not outlive it. Their names and order are a file format.
  virtual Params params() = 0;
};

} // namespace epge
