#pragma once
// Every kind of post-effect, by its key.

#include <functional>
#include <map>

#include "engine/graphic/epge/epge.hpp"

using Epge_makers = std::map<Str, std::function<Unique<epge::Base>()>>;

/// Sorted by key. Keys are compared exactly.
Epge_makers& get_epge_makers();

/// A new effect with its default parameters. When that fails it logs an error and gives an empty pointer.
Unique<epge::Base> make_epge(const Str& name);
