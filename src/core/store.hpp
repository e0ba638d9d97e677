#pragma once

#include <functional>
#include <unordered_map>

#include "util/log.hpp"
#include "util/types.hpp"

/// A cache of shared resources by name, for the main thread. `T` is a `Resource`.
template <class T>
class Store {
public:
  using Velue = Shared<T>;
  using Find_err_cb = std::function<Velue(const Str&)>;

  /// The stored value. On a miss: what the miss handler gives, or an empty pointer.
  Velue find(const Str& name) const {
    if (const auto entry = m_table.find(name); entry != m_table.end())
      return entry->second;
    if (m_find_err_cb)
      return m_find_err_cb(name);
    if (!name.empty())
      log_debug("resource \"{}\" not finded", name);
    return {};
  }

  /// Stores a value, which must not be empty, and gives it the name as its path.
  /// A value that had the name before lives on for those who hold it.
  Velue& push(const Str& name, const Velue& value) { return put("push", name, value); }

  /// As `push`, leaving `value` empty.
  Velue& move(const Str& name, Velue&& value) { return put("move", name, std::move(value)); }

  /// Never calls the miss handler.
  bool contains(const Str& name) const { return m_table.contains(name); }

  std::size_t size() const { return m_table.size(); }

  /// Drops every entry and the miss handler.
  void clear() {
    m_table.clear();
    m_find_err_cb = {};
  }

  void set_find_err_cb(Find_err_cb handler) { m_find_err_cb = std::move(handler); }

  /// The same values under the same names, and a miss handler of the same kind.
  bool operator==(const Store& other) const {
    return m_table == other.m_table && m_find_err_cb.target_type() == other.m_find_err_cb.target_type();
  }

private:
  /// `name` is a copy, as callers may pass the path of either value.
  Velue& put(const char* operation, Str name, Velue value) {
    log_debug("Store.{}: {}", operation, name);
    value->set_path(name);
    if (contains(name))
      log_debug("Store.{}: reinit resource (это может стать причиной ошибки access free-object error)", operation);
    return m_table.insert_or_assign(std::move(name), std::move(value)).first->second;
  }

  std::unordered_map<Str, Velue> m_table;
  Find_err_cb m_find_err_cb;
};
