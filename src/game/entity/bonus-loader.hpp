#pragma once

#include "game/entity/entity-loader.hpp"
#include "util/error.hpp"

/// The type "bonus" is reserved: such entries load, but making one is an error.
class Bonus_loader final : public Entity_loader {
public:
  explicit Bonus_loader(const json& /*entry*/) {}

  Entity* operator()(Entity* /*master*/, Vec /*pos*/) override { throw kvt::Error("нужна реализация"); }
};
