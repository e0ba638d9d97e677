#pragma once
#include <functional>

#include "game/bgp/bgp.hpp"
#include "util/types.hpp"

/// The background patterns by name. The built-in ones are the table in registry.cpp.
namespace bgp {

/// Returns a new pattern object on every call.
using Maker = std::function<Shared<Bgp>()>;

/// Adds a pattern, or replaces the one of that name.
void registrate(const Str& name, Maker maker);

/// Every registered name, in ascending byte order.
Strs get_list();

/// A registered name picked at random.
Str rnd_name();

/// A new pattern. An unknown name is logged and gives a random pattern.
Shared<Bgp> make(const Str& name);

} // namespace bgp
