#include "game/bgp/registry.hpp"

#include <map>

#include "game/bgp/asci-worms.hpp"
#include "game/bgp/plain.hpp"
#include "game/bgp/repeated-circles.hpp"
#include "util/log.hpp"
#include "util/random.hpp"

namespace bgp {
namespace {

struct Entry {
  const char* name;
  Shared<Bgp> (*maker)();
};

template <class Pattern>
Shared<Bgp> from_class() {
  return std::make_shared<Pattern>();
}

template <Pattern_function draw_frame>
constexpr auto from_function = from_class<Bgp_wrapper<draw_frame>>;

/// A class is listed as `{"Name", from_class<Name>}`, a function as `{"bgp_name", from_function<bgp_name>}`.
constexpr Entry built_in_patterns[] = {
    {"Simple_color", from_class<Simple_color>},
    {"Empty", from_class<Empty>},
    {"Repeated_circles_0", from_class<Repeated_circles_0>},
    {"Repeated_circles_1", from_class<Repeated_circles_1>},
    {"Asci_worms", from_class<Asci_worms>},
    {"Asci_worms_2", from_class<Asci_worms_2>},
    {"Asci_worms_3", from_class<Asci_worms_3>},
};

using Makers = std::map<Str, Maker>;

void add(Makers& makers, const Str& name, Maker maker) {
  makers[name] = std::move(maker);
  log_debug("Добавлен фоновой узор \"{}\"", name);
}

Makers& get_makers() {
  static Makers makers = [] {
    Makers built_in;
    for (const Entry& entry : built_in_patterns)
      add(built_in, entry.name, entry.maker);
    return built_in;
  }();
  return makers;
}

} // namespace

void registrate(const Str& name, Maker maker) {
  add(get_makers(), name, std::move(maker));
}

Strs get_list() {
  Strs names;
  for (const auto& entry : get_makers())
    names.push_back(entry.first);
  return names;
}

Str rnd_name() {
  const Strs names = get_list();
  return names[rand_fast(static_cast<unsigned>(names.size() - 1))];
}

Shared<Bgp> make(const Str& name) {
  const Makers& makers = get_makers();
  if (const auto entry = makers.find(name); entry != makers.end())
    return entry->second();

  log_error("не удалось найти фон с именем \"{}\", будет выбран случайный фон", name);
  return makers.at(rnd_name())();
}

} // namespace bgp
