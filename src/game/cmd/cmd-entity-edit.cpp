/*
 * Console commands that change one entity of the running game: its place, angle, speed,
 * resistance, health or damage. Each handler finds the entity, reads the value and writes directly
 * to the entity's fields, then prints what was done. Some commands find the entity through
 * `named_entity`, while `direct` and `speed` accept only a UID.
 */
#include <algorithm>
#include <limits>

#include "game/cmd/cmd-maker.hpp"
#include "game/cmd/families.hpp"
#include "game/cmd/world-access.hpp"
#include "game/entity/collidable.hpp"
#include "util/error.hpp"
#include "util/math.hpp"
#include "util/random.hpp"
#include "util/str-util.hpp"

namespace {

/// A word too large for a `real` reads as the largest one, so that counts as infinite too.
void require_finite(real value) {
  // The comparison is strict, so the largest real is refused along with infinity. A NaN fails too,
  // since every comparison with it is false.
  kvt::require(std::abs(value) < std::numeric_limits<real>::max(), "число слишком велико");
}

/// Unlike `named_entity`, this takes only numbers.
Entity& entity_by_number(const Str& word) {
  const auto uid = s2n<Uid>(word);
  Entity* entity = game_entities().find(uid);
  // A missing entity ends the command here, so callers may use the reference without a check.
  kvt::require(entity, "не удалось найти объект с UID = {}", uid);
  return *entity;
}

void cmd_tp(Cmd& cmd, const Strs& words) {
  Entity& entity = named_entity(words);
  const Vec pos = parse_pos(words);
  // Both coordinates are checked before the position is assigned, so a refused number leaves the
  // entity where it was.
  require_finite(pos.x);
  require_finite(pos.y);
  entity.m_phys.pos = pos;
  cmd.print(fmt::format("объект {} перемещён на новое место {}", entity.m_name, pos_text(pos)));
}

void cmd_deg(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 1, "недостаточно параметров");
  game_entities(); // outside a game, before the random angle takes its number
  const real angle = words.size() > 2 ? s2n<real>(words[2]) : rand_real(0, 360);
  Entity& entity = named_entity(words);
  // The angle is stored wrapped but printed as given: 450 is reported as 450.00.
  entity.m_phys.deg = wrap_deg(angle);
  cmd.print(fmt::format("объекту \"{}\" назначен угол {:.2f} градусов", entity.m_name, angle));
}

void cmd_direct(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 2, "в команде direct мало аргументов");
  Entity& entity = entity_by_number(words[1]);
  const Entity& target = entity_by_number(words[2]);
  // Target minus entity points from the entity to the target. From (100, 100) to (100, 40) it is
  // (0, -60). Only the angle of the first entity changes.
  entity.m_phys.deg = wrap_deg(vec_to_deg(target.m_phys.pos - entity.m_phys.pos));
  cmd.print(fmt::format("объект \"{}\" направлен на объект \"{}\"", entity.m_name, target.m_name));
}

void cmd_speed(Cmd& cmd, const Strs& words) {
  kvt::require(words.size() > 2, "в команде speed мало аргументов");
  Entity& entity = entity_by_number(words[1]);
  const real speed = s2n<real>(words[2]) * file_speed_scale;
  // Squaring can overflow although the speed itself is finite, so the square is what gets checked.
  // The check comes after scaling, on the value that is stored.
  require_finite(speed * speed); // every step takes the length of the velocity
  entity.m_phys.set_speed(speed);
  cmd.print(fmt::format("объекту \"{}\" назначена скорость {:.2f}", entity.m_name, speed));
}

void cmd_force(Cmd& cmd, const Strs& words) {
  Entity& entity = named_entity(words, 3);
  const real force = s2n<real>(words[2]);
  // A negative resistance is stored as 0.
  entity.m_phys.decel = std::max<real>(force, 0);
  cmd.print(fmt::format("объекту \"{}\" назначено сопротивление {:.2f}", entity.m_name, force));
}

// Shared by `hp` and `dmg`, which differ only in the member pointer and the title. With two words,
// as in `hp 5`, it prints the value; with three, as in `hp 5 100`, it stores the last one, with no
// limit on its range.
void show_or_set(Cmd& cmd, const Strs& words, std::int64_t Collidable::*field, Str_view title) {
  Entity& entity = named_entity(words);
  Collidable* collidable = entity.as_collidable();
  // Having the Collidable type is not enough; the status flag must be on as well. The pointer is
  // tested before the member pointer is applied to it.
  kvt::require(collidable && entity.m_status.collidable, "у объекта {} нету параметра {}", entity.m_name, title);
  std::int64_t& value = collidable->*field;
  if (words.size() < 3) {
    cmd.print(fmt::format("у объекта \"{}\" {} = {}", entity.m_name, title, value));
    return;
  }
  value = s2n<std::int64_t>(words[2]);
  cmd.print(fmt::format("объекту \"{}\" назначено {} {}", entity.m_name, value, title));
}

void cmd_hp(Cmd& cmd, const Strs& words) {
  show_or_set(cmd, words, &Collidable::m_hp, "HP");
}

void cmd_dmg(Cmd& cmd, const Strs& words) {
  show_or_set(cmd, words, &Collidable::m_dmg, "DMG");
}

constexpr auto commands = std::to_array<Cmd_maker::Row>({
    {"tp", "tp <uid> <x/y> - переносит объект на новое место", cmd_tp},
    {"deg", "deg <uid> <degree> - назначает угол поворота объекту", cmd_deg},
    {"direct", "direct <uid> <uid> - поворачивает один объект в сторону другого", cmd_direct},
    {"speed", "speed <uid> <speed> - поворачивает меняет скорость объекту", cmd_speed},
    {"force", "force <uid> <velue> - настраивает сопротивление объекта", cmd_force},
    {"hp", "hp <uid> <val> - назначает жизни объекту. Без парамерта показывает сколько жизней", cmd_hp},
    {"dmg", "dmg <uid> <val> - назначает урон объекту", cmd_dmg},
});

} // namespace

void cmd_entity_edit_init(Cmd& cmd) {
  add_commands(cmd, commands);
}
