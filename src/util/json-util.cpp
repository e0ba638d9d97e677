/*
 * Reads, checks and writes JSON documents, with helpers to look up members and to flatten locale
 * texts. `load` makes a missing file first, then passes the file's bytes through `json_parse`,
 * which reports a parsing failure as a `kvt::Error` naming the source. `save` turns the document
 * into text and, like the making of an empty file, hands it to `replace_file`, so the old content
 * is never half overwritten.
 */
#include "util/json-util.hpp"

#include <algorithm>

#include "util/error.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"
#include "util/str-util.hpp"
#include "util/unicode.hpp"

namespace {

void replace_text_file(const Str& path, Str_view text, Str_view failure) {
  replace_file(path, text.data(), text.size(), failure);
}

void create_empty_json_file(const Str& path) {
  log_warning("JSON-file \"{}\" not loaded", path);
  log_info("creating empty JSON-file...");
  replace_text_file(path, "{}\n", fmt::format("error while creating empty JSON-file \"{}\"", path));
}

/// Parsing needs no stack for a level, but copying, writing and walking a document do.
constexpr int max_nesting = 256;

// Each array or object uses up one level, even when empty, and plain values use none: with 256
// levels, 256 nested arrays pass and a 257th fails. The level is tested before descending, which
// also bounds this function's own recursion.
bool nests_within(const json& node, int levels) {
  if (!node.is_structured())
    return true;
  return levels > 0 && std::all_of(node.begin(), node.end(),
                                   [levels](const json& member) { return nests_within(member, levels - 1); });
}

} // namespace

Strs json_get_keys(const json& node) {
  Strs keys;
  for (const auto& item : node.items())
    keys.push_back(item.key());
  return keys;
}

// Returns a copy, and an empty object for a missing key, so the caller can go through the result
// without a test.
json json_get_node(const json& node, const Str& key) {
  const auto member = node.find(key);
  return member == node.end() ? json::object() : *member;
}

// The pointer leads into `object` and lasts only as long as that member does.
const json* json_find(const json& object, const Str& key) {
  if (!object.is_object())
    static_cast<void>(object.value(key, 0)); // throws "cannot use value() with <type>"
  const auto member = object.find(key);
  return member == object.end() ? nullptr : &*member;
}

json json_parse(std::span<const std::uint8_t> bytes, Str_view source) {
  try {
    json document = json::parse(bytes.begin(), bytes.end());
    // The error thrown here is no `json::exception`, so it passes the handler below without being
    // wrapped again.
    kvt::require(nests_within(document, max_nesting),
                 "error while parsing JSON data from {}:\n  nested deeper than {} levels", source, max_nesting);
    return document;
  } catch (const json::exception& error) {
    kvt::fail("error while parsing JSON data from {}:\n  {}", source, error.what());
  }
}

// `key` is the dotted path so far: "menu" with {"Play": {"Title": "x"}} yields "menu.play.title".
// The whole path is compared with "info", so "menu.info" is kept. A number, an array or any other
// value that is neither text nor object throws.
void json_flatten_locale(Locale_texts& out, const Str& key, const json& node) {
  if (key == "info")
    return;
  if (node.is_string()) {
    out.emplace_back(str_tolower(key), utf8_to_32(node.get_ref<const Str&>()));
    return;
  }
  kvt::require(node.is_object(), "WTF?");
  for (const auto& member : node.items())
    json_flatten_locale(out, key + "." + member.key(), member.value());
}

void load(json& target, const Str& path) {
  const bool is_new = !path_exists(path);
  if (is_new)
    create_empty_json_file(path);
  const Bytes bytes = mem_from_file(path);
  if (!is_new)
    log_info("loaded JSON-file \"{}\"", path);
  // Assigned only once reading and parsing have succeeded, so a failed load leaves `target` as it
  // was.
  target = json_parse(bytes, fmt::format("\"{}\"", path));
}

void save(const json& document, const Str& path) {
  constexpr int indent = 2;
  // `replace` puts U+FFFD in place of invalid UTF-8, for which `dump` would otherwise throw and
  // nothing would be saved.
  const Str text = document.dump(indent, ' ', false, json::error_handler_t::replace);
  log_debug("saving to JSON-file \"{}\"...", path);
  replace_text_file(path, text, fmt::format("error while saving JSON-file \"{}\"", path));
}
