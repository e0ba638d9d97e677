/*
 * Supplies an effect's texts and builds its parameters. The `param` overloads go through
 * `make_param`, which derives a title from the name, and `translated` replaces that title and the
 * help with locale texts. The locale keys all start with the prefix fixed in the constructor.
 */
#include "engine/graphic/epge/effect.hpp"

#include "core/locale.hpp"
#include "util/unicode.hpp"

namespace epge {

namespace {

// `rest` stays a reference up to the constructor of `Kind`, so a parameter can work on the
// effect's own field instead of a copy.
template <class Kind, class... Rest>
Shared<Param> make_param(Str_view name, Str_view help, Rest&... rest) {
  utf32 title = utf8_to_32(name);
  std::ranges::replace(title, U'_', U' ');
  return std::make_shared<Kind>(Str(name), std::move(title), utf8_to_32(help), rest...);
}

} // namespace

Effect::Effect(Str_view key, Str_view text_key)
    : m_key(key), m_text_prefix("epge.effect." + Str(text_key.empty() ? key : text_key)) {}

utf32 Effect::title() const {
  return get_locale_str(m_text_prefix + ".name");
}

utf32 Effect::desc() const {
  return get_locale_str(m_text_prefix + ".desc");
}

Shared<Param> Effect::param(Str_view name, int& field, Param_int::Range range, Str_view help) {
  return make_param<Param_int>(name, help, field, range);
}

Shared<Param> Effect::param(Str_view name, double& field, Param_double::Range range, Str_view help) {
  return make_param<Param_double>(name, help, field, range);
}

Shared<Param> Effect::param(Str_view name, bool& field, Str_view help) {
  return make_param<Param_bool>(name, help, field);
}

Shared<Param> Effect::translated(Shared<Param> parameter) const {
  const Str prefix = m_text_prefix + ".param." + parameter->name;
  parameter->desc = get_locale_str(prefix + ".desc");
  parameter->title = get_locale_str(prefix + ".name");
  return parameter;
}

} // namespace epge
