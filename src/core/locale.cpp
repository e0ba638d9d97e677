/*
 * Loads a translation into a flat store of texts by key, and looks texts up there. Loading picks a
 * path, reads and parses the file, and builds a new store before the current one is replaced.
 * Lookups work without a store too, and then treat every key as missing.
 */
#include "core/locale.hpp"

#include "core/config.hpp"
#include "core/resources.hpp"
#include "util/json-util.hpp"

namespace {

Str choose_locale_file(Str path) {
  if (path.empty())
    path = json_value<Str>(json_get_node(kvt::config, "path"), "locale", {});
  return path.empty() ? kvt::default_locale_path : path;
}

json read_locale_file(Str path) {
  File file;
  try {
    file = load_res(path);
  } catch (const std::exception&) {
    log_error("ошибка при загрузке перевода \"{}\". Попытка загрузить перевод \"{}\"", path, kvt::default_locale_path);
    path = kvt::default_locale_path;
    file = load_res(path);
  }
  // Parsing stands outside the `try`: only a failed read falls back to the default, while broken
  // JSON throws. The message names the file that was really read.
  return json_parse(file.data, fmt::format("\"{}\"", path));
}

Shared<Store<Locale>> make_store(const json& root) {
  Locale_texts texts;
  for (const auto& member : root.items())
    json_flatten_locale(texts, member.key(), member.value());

  auto store = std::make_shared<Store<Locale>>();
  for (auto& [key, text] : texts) {
    const auto locale = std::make_shared<Locale>();
    locale->m_str = std::move(text);
    store->push(key, locale);
  }
  return store;
}

void log_missing_key(const Str& key) {
  if (store_locale)
    log_error("not found string: \"{}\"", key);
  else
    log_error("store_locale is not initialized\n");
  log_error("not finded string \"{}\"", key);
}

} // namespace

void load_locale(const Str& path) {
  log_info("загрузка локализации...");
  Str chosen = choose_locale_file(path);
  // Whatever throws here does so before the assignment, so the old texts and path stay in step.
  store_locale = make_store(read_locale_file(chosen));
  kvt::locale_path = std::move(chosen);
}

const utf32& get_locale_str(const Str& key) {
  if (store_locale)
    if (const auto locale = store_locale->find(key))
      return locale->m_str;

  if (!locale_silent)
    log_missing_key(key);
  static utf32 missing_key_text;
  missing_key_text = U"_ERR_(";
  // Each UTF-8 byte becomes a character of its own. Without the cast, a byte such as 0xD0 could be
  // negative as `char` and turn into a huge code point.
  for (const char byte : key)
    missing_key_text += static_cast<unsigned char>(byte);
  missing_key_text += U')';
  return missing_key_text;
}

std::optional<utf32> get_locale_str_with_check(const Str& key) {
  if (!store_locale)
    return {};
  if (const auto locale = store_locale->find(key))
    return locale->m_str;
  log_debug("not found string: \"{}\"", key);
  return {};
}
