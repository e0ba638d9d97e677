#pragma once
#include <unordered_map>

#include "engine/graphic/animation/anim.hpp"
#include "util/types.hpp"

/// The animations by name. Entities point into it, so it is replaced only when none is left.
class Anim_mgr {
public:
  /// Names the animation and registers it in place of any earlier one of that name. Throws `kvt::Error` for an empty
  /// name.
  void add_anim(const Str& name, const Shared<Anim>& anim);
  /// An unknown name logs an error and gives an empty pointer.
  const Shared<Anim>& find_anim(const Str& name) const;
  bool contains(const Str& name) const { return m_anims.contains(name); }

private:
  std::unordered_map<Str, Shared<Anim>> m_anims;
};

/// Empty until the first `load_anims` (anim-io.hpp).
inline Unique<Anim_mgr> anim_mgr;
