#pragma once
// Post-effects set up as the settings file would do it.

#include "engine/graphic/epge/epge-registry.hpp"
#include "util/error.hpp"

namespace test {

/// Parameter names and their values as text.
using Effect_settings = std::map<Str, Str>;

/// @throws kvt::Error if the effect lacks one of the parameters
inline void adjust(epge::Base& effect, Effect_settings settings) {
  for (const auto& param : effect.params())
    if (const auto setting = settings.extract(param->name))
      param->set_value(setting.mapped());
  kvt::require(settings.empty(), "\"{}\" has no such parameter", effect.name());
}

inline Unique<epge::Base> make_effect(const Str& key, const Effect_settings& settings = {}) {
  auto effect = get_epge_makers().at(key)();
  adjust(*effect, settings);
  return effect;
}

} // namespace test
