#pragma once
// Helpers for the loaders. Object members are always visited in the byte order of their names.

#include <nlohmann/json.hpp>

#include <span>
#include <utility>

#include "util/json-fwd.hpp"
#include "util/math.hpp"
#include "util/types.hpp"

/// The member names of an object, or the indices of an array.
Strs json_get_keys(const json& node);

/// A copy of the member, or an empty object when there is no such member.
json json_get_node(const json& node, const Str& key);

/// The value as a `T`. A number may be given as any JSON number or as a boolean: a fraction is cut towards
/// zero for an integer, and what is too large for `T` saturates. Any other mismatch throws the library's type error.
template <class T>
T json_as(const json& value) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(json_as<std::underlying_type_t<T>>(value));
  } else if constexpr (!std::is_arithmetic_v<T> || std::is_same_v<T, bool>) {
    return value.get<T>();
  } else if (value.is_boolean()) {
    return static_cast<T>(value.get<bool>());
  } else if constexpr (std::is_floating_point_v<T>) {
    constexpr double limit = std::numeric_limits<T>::max();
    return static_cast<T>(std::clamp(value.get<double>(), -limit, limit));
  } else {
    if (value.is_number_unsigned())
      return saturate_cast<T>(value.get<std::uint64_t>());
    if (value.is_number_integer())
      return saturate_cast<T>(value.get<std::int64_t>());
    return saturate_cast<T>(value.get<double>());
  }
}

/// The member, or null when the object has none. Throws the library's type error when `object` is no object.
const json* json_find(const json& object, const Str& key);

/// The member as by `json_as`, or `fallback` when it is absent.
template <class T>
T json_value(const json& object, const Str& key, const T& fallback) {
  const json* member = json_find(object, key);
  return member ? json_as<T>(*member) : fallback;
}

/// Parses one JSON value strictly, at most 256 levels deep. Throws `kvt::Error`, naming the `source` of the bytes.
json json_parse(std::span<const std::uint8_t> bytes, Str_view source);

/// Dotted lower-case keys with their texts.
using Locale_texts = std::vector<std::pair<Str, utf32>>;

/// Appends the texts below `node`, whose own key is `key`. The top-level "info" holds none.
/// Throws `kvt::Error` for anything but objects and strings.
void json_flatten_locale(Locale_texts& out, const Str& key, const json& node);

/// Reads a JSON file, creating it as "{}" when there is none. `target` stays as it was on any error.
void load(json& target, const Str& path);

/// Writes a JSON file. A failure throws `error while saving JSON-file "<path>"`, followed by its cause where one is
/// known, and leaves the file that was there whole.
void save(const json& document, const Str& path);
