#include "engine/graphic/epge/epge-chain.hpp"

#include <map>
#include <optional>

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

Str quoted_key(Str_view key) {
  return fmt::format("\"{}\"", key);
}

/// Where reading `key` from `node`, which lies at `place`, fails: a node that is no object is itself at fault.
Str fault_of(const json& node, const Str& place, Str_view key) {
  if (!node.is_object())
    return place;
  return place.empty() ? quoted_key(key) : place + "." + quoted_key(key);
}

/// Runs each read through the caller's guard, when there is one, naming the member that it reads.
class Guarded_reads {
public:
  explicit Guarded_reads(const Epge_member_guard& guard) : m_guard(guard) {}

  template <class Read>
  auto operator()(const Str& member, Read read) const -> decltype(read()) {
    if (!m_guard)
      return read();
    std::optional<decltype(read())> result;
    m_guard(member, [&] { result.emplace(read()); });
    return std::move(result).value();
  }

private:
  const Epge_member_guard& m_guard;
};

/// The member, reused when it is an object. The reader passes over empty members and those beyond the counts,
/// whatever they hold, so a longer list is written over them.
json& object_member(json& node, const Str& key) {
  json& member = node[key];
  if (!member.is_object())
    member = json::object();
  return member;
}

/// `place` is where the entry lies in the block.
void load_params(epge::Base& effect, const json& entry, const Str& place, const Guarded_reads& read) {
  const epge::Params params = effect.params();
  const auto stored_params =
      read(fault_of(entry, place, "param_count"), [&] { return numbered_members(entry, "param_count", param_prefix); });
  // Named, not bound, so that the reads below can capture them.
  for (const auto& member : stored_params) {
    const std::size_t position = member.first;
    const json* stored = member.second;
    const Str param_place = place + "." + quoted_key(numbered_key(param_prefix, position));
    epge::Param& param = *read(param_place, [&] { return params.at(position); });
    const auto title =
        read(fault_of(*stored, param_place, "title_id"), [&] { return json_value<Str>(*stored, "title_id", {}); });
    if (title == param.name)
      param.set_value(
          read(fault_of(*stored, param_place, "value"), [&] { return json_value<Str>(*stored, "value", {}); }));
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

void load_epges(const json& block, const Epge_member_guard& guard) {
  graphic::epges.clear();
  // Start-up reads the chain before any translation is loaded.
  const Scope_exit silence([] { locale_silent = true; }, [] { locale_silent = false; });

  const Guarded_reads read(guard);
  const auto entries =
      read(fault_of(block, {}, "epge_count"), [&] { return numbered_members(block, "epge_count", effect_prefix); });
  for (const auto& member : entries) {
    const std::size_t position = member.first;
    const json* entry = member.second;
    const Str place = quoted_key(numbered_key(effect_prefix, position));
    const auto name = read(fault_of(*entry, place, "name"), [&] { return json_value<Str>(*entry, "name", {}); });
    if (name.empty())
      continue;
    if (auto effect = make_epge(name))
      load_params(*graphic::epges.emplace_back(std::move(effect)), *entry, place, read);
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
