/*
 * Registers animations under their names and looks them up. Adding also renames the animation
 * object that the caller shares.
 */
#include "engine/graphic/animation/anim-mgr.hpp"

#include "util/log.hpp"

void Anim_mgr::add_anim(const Str& name, const Shared<Anim>& anim) {
  log_debug("Anim_mgr.add_anim: \"{}\"", name);
  // Throws for an empty name before the map is touched.
  anim->set_name(name);
  m_anims[name] = anim;
}

const Shared<Anim>& Anim_mgr::find_anim(const Str& name) const {
  if (const auto found = m_anims.find(name); found != m_anims.end())
    return found->second;
  log_error("Anim_mgr.find_anim: animation \"{}\" not found", name);
  static const Shared<Anim> none;
  return none;
}
