#include "engine/graphic/epge/epge-registry.hpp"

#include "util/log.hpp"

namespace {

template <class Effect>
void add_epge(Epge_makers& makers) {
  makers[Effect{}.name()] = [] { return std::make_unique<Effect>(); };
}

Epge_makers all_makers() {
  Epge_makers makers;
  return makers;
}

} // namespace

Epge_makers& get_epge_makers() {
  static Epge_makers makers = all_makers();
  return makers;
}

Unique<epge::Base> make_epge(const Str& name) {
  try {
    return get_epge_makers().at(name)();
  } catch (...) {
    log_error("не удалось загрузить EPGE эффект \"{}\"", name);
    return {};
  }
}
