/*
 * Gives commands the running game's entities and turns their words into uids, entities and points.
 * `named_entity` combines `parse_uid` with `game_entities`, so it fails on too few words, outside
 * a game or for an unknown uid. The entity kinds are cached separately and need no game.
 */
#include "game/cmd/world-access.hpp"

#include <optional>

#include "core/resources.hpp"
#include "engine/graphic/image/canvas.hpp"
#include "game/cmd/runaway.hpp"
#include "game/util/ranges.hpp"
#include "util/error.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"

namespace {

// Empty until the first read. A failed read is stored as an empty list, so it is not tried again
// until `forget_entity_kinds`.
std::optional<Strs> g_entity_kinds;

Strs read_entity_kinds() {
  try {
    return json_get_keys(load_json_res(entity_definitions_path));
  } catch (const kvt::Error& error) {
    log_debug("no entity kinds to offer: {}", error.what());
    return {};
  }
}

} // namespace

Entity_mgr& game_entities() {
  kvt::require(kvt::entity_mgr, "команда работает только в игре");
  return *kvt::entity_mgr;
}

Entity_mgr& room_for_entity() {
  Entity_mgr& entities = game_entities();
  if (entities.is_full())
    throw Runaway(fmt::format("живых объектов уже {}: больше создать нельзя", Entity_mgr::max_live));
  return entities;
}

Uid parse_uid(const Str& word) {
  return str_tolower(word) == "u" ? g_last_spawn_uid : s2n<Uid>(word);
}

Entity& named_entity(const Strs& words, std::size_t word_count) {
  // `word_count` must be at least 2, as `words[1]` is read next.
  kvt::require(words.size() >= word_count, "недостаточно параметров");
  const Uid uid = parse_uid(words[1]);
  Entity* entity = game_entities().find(uid);
  kvt::require(entity, "объект uid={} не найден", uid);
  return *entity;
}

Vec rnd_screen_pos() {
  const Vec size(graphic::canvas->width(), graphic::canvas->height());
  return {rand_between(0, size.x), rand_between(0, size.y)};
}

Vec parse_pos(const Strs& words) {
  // The coordinates are the third and fourth words, after the command and its first argument. With
  // only one of them given, the whole point is random.
  return words.size() < 4 ? rnd_screen_pos() : Vec(s2n<real>(words[2]), s2n<real>(words[3]));
}

Str pos_text(Vec pos) {
  // Doubled braces print one brace, so (1, 2.5) becomes `{1.00, 2.50}`.
  return fmt::format("{{{:.2f}, {:.2f}}}", pos.x, pos.y);
}

const Strs& entity_kinds() {
  if (!g_entity_kinds)
    g_entity_kinds = read_entity_kinds();
  // The reference is good only until `forget_entity_kinds` destroys the list.
  return *g_entity_kinds;
}

void forget_entity_kinds() {
  g_entity_kinds.reset();
}
