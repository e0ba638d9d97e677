#pragma once

#include "util/json-fwd.hpp"
#include "util/types.hpp"

class Entity_loader;

/// Builds the loader that an entry's "type" names. Throws `kvt::Error` for an unknown type.
Shared<Entity_loader> make_entity_loader(const Str& type, const json& entry);
