#include "engine/graphic/epge/epge-chain.hpp"

#include <map>

#include "core/locale.hpp"
#include "engine/graphic/epge/epge-registry.hpp"
#include "util/json-util.hpp"
#include "util/log.hpp"
#include "util/scope-exit.hpp"
#include "util/str-util.hpp"

namespace {

constexpr Str_view effect_prefix = "EPGE_";
constexpr Str_view param_prefix = "PARAM_";

Str numbered_key(Str_view prefix, std::size_t number) {
  return fmt::format("{}{}", prefix, number);
}

/// The non-empty members "<prefix>0", "<prefix>1", ... below the count, by number.
/// It walks the members rather than the numbers, as the file may claim any count.
std::map<std::size_t, const json*> numbered_members(const json& node, const Str& count_key, Str_view prefix) {
  const int count = json_value(node, count_key, 0);
  std::map<std::size_t, const json*> members;
  for (const auto& member : node.items()) {
    const Str& key = member.key();
    if (!key.starts_with(prefix) || member.value().empty())
      continue;
    const int number = s2n<int>(key.substr(prefix.size()));
    if (number >= 0 && number < count && key == numbered_key(prefix, number))
      members[number] = &member.value();
  }
  return members;
}

/// The member, reused when it is an object. The reader passes over empty members and those beyond the counts,
/// whatever they hold, so a longer list is written over them.
json& object_member(json& node, const Str& key) {
  json& member = node[key];
  if (!member.is_object())
    member = json::object();
  return member;
}

void load_params(epge::Base& effect, const json& entry) {
  const epge::Params params = effect.params();
  for (const auto& [position, stored] : numbered_members(entry, "param_count", param_prefix)) {
    epge::Param& param = *params.at(position);
    if (json_value<Str>(*stored, "title_id", {}) == param.name)
      param.set_value(json_value<Str>(*stored, "value", {}));
    else
      log_warning("Несовпадение параметра \"{}\" эффекта \"{}\". Параметр проигнорирован", param.name, effect.name());
  }
}

} // namespace

void apply_epges(Image& canvas, Delta_time dt) {
  for (const auto& effect : graphic::epges) {
    effect->update(dt);
    effect->draw(canvas);
  }
}

void load_epges(const json& block) {
  graphic::epges.clear();
  // Start-up reads the chain before any translation is loaded.
  const Scope_exit silence([] { locale_silent = true; }, [] { locale_silent = false; });

  for (const auto& [position, entry] : numbered_members(block, "epge_count", effect_prefix)) {
    const auto name = json_value<Str>(*entry, "name", {});
    if (name.empty())
      continue;
    if (auto effect = make_epge(name))
      load_params(*graphic::epges.emplace_back(std::move(effect)), *entry);
  }
}

void save_epges(json& block) {
  block["epge_count"] = graphic::epges.size();
  for (std::size_t i = 0; i < graphic::epges.size(); ++i) {
    json& entry = object_member(block, numbered_key(effect_prefix, i));
    const epge::Params params = graphic::epges[i]->params();
    entry["name"] = graphic::epges[i]->name();
    entry["param_count"] = params.size();
    for (std::size_t j = 0; j < params.size(); ++j) {
      json& stored = object_member(entry, numbered_key(param_prefix, j));
      stored["title_id"] = params[j]->name;
      stored["value"] = params[j]->get_value();
    }
  }
}
