#pragma once
#include <list>

#include "core/image-fwd.hpp"
#include "util/types.hpp"

/// The screen effects of a game: things drawn over the world and under the HUD until they finish.
class Effect_mgr {
public:
  class Effect {
  public:
    virtual ~Effect() = default;
    /// Returns true when the effect is over.
    virtual bool update(Delta_time dt) = 0;
    virtual void draw(Image& dst) const = 0;
  };

  /// Later effects are drawn over earlier ones.
  void add(Shared<Effect> effect);
  /// Updates every effect and drops the finished ones.
  void update(Delta_time dt);
  void draw(Image& dst) const;

private:
  std::list<Shared<Effect>> m_effects;
};

namespace kvt {
/// Exists while a game scene does.
inline Shared<Effect_mgr> effect_mgr;
} // namespace kvt
