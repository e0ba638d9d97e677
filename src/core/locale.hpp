#pragma once
// Translations: JSON files under "locales/" whose nested members give keys such as "main_menu.start".

#include <optional>

#include "core/store.hpp"
#include "util/resource.hpp"

/// One translated text; its path is its key.
struct Locale : Resource {
  utf32 m_str;
};

namespace kvt {

inline const Str default_locale_path = "locales/RU (Dobrel).json";
inline Str locale_path = default_locale_path; ///< the translation chosen last

/// Never translated, so that it can be found from a language that the player cannot read.
inline const utf32 locale_select_title = U"Язык • Language • 言語 • 언어";

} // namespace kvt

inline Shared<Store<Locale>> store_locale;

/// While set, missing keys are not logged as errors.
inline bool locale_silent = false;

/// Makes a translation the current one. An empty path means "path"."locale" of the settings, or the default;
/// a file that cannot be read gives way to the default too. Throws `kvt::Error` for a file that is no
/// translation, and then keeps the current texts and `kvt::locale_path`.
void load_locale(const Str& path);

/// The text for a key, or "_ERR_(key)". Copy it to keep it: the next miss or `load_locale` ends the reference.
const utf32& get_locale_str(const Str& key);

/// The text for a key that may be absent.
std::optional<utf32> get_locale_str_with_check(const Str& key);
