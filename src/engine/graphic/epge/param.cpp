/*
 * Lets text and step commands change plain int, double and bool fields. A handle keeps a pointer
 * to a field it does not own, and a numeric one also has its own copy of the limits and steps.
 * Parsed text goes straight into the field, while steps pass through `move_by`, where the limits
 * apply. Changing a limit leaves the field alone until the next step.
 */
#include "engine/graphic/epge/param.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "util/str-util.hpp"

namespace epge {

namespace {

/// The shortest text that reads back as the same number.
template <class Number>
Str to_text(Number value) {
  // A double needs at most 24 characters and an int 11, so `to_chars` cannot run out of room.
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

} // namespace

Param::Param(Str new_name, utf32 new_title, utf32 new_desc)
    : name(std::move(new_name)), title(std::move(new_title)), desc(std::move(new_desc)) {}

template <class Number>
Param_number<Number>::Param_number(Str new_name, utf32 new_title, utf32 new_desc, Number& field, Range range)
    : Param(std::move(new_name), std::move(new_title), std::move(new_desc)), m_value(&field), m_range(range) {}

template <class Number>
void Param_number<Number>::set_value(const Str& text) {
  *m_value = s2n<Number>(text);
}

template <class Number>
Str Param_number<Number>::get_value() const {
  return to_text(*m_value);
}

template <class Number>
void Param_number<Number>::set_max(const Str& text) {
  m_range.max = s2n<Number>(text);
}

template <class Number>
Str Param_number<Number>::get_max() const {
  return to_text(m_range.max);
}

template <class Number>
void Param_number<Number>::set_min(const Str& text) {
  m_range.min = s2n<Number>(text);
}

template <class Number>
Str Param_number<Number>::get_min() const {
  return to_text(m_range.min);
}

template <class Number>
void Param_number<Number>::set_step(const Str& text) {
  m_range.step = s2n<Number>(text);
}

template <class Number>
Str Param_number<Number>::get_step() const {
  return to_text(m_range.step);
}

template <class Number>
void Param_number<Number>::set_fast_step(const Str& text) {
  m_range.fast_step = s2n<Number>(text);
}

template <class Number>
Str Param_number<Number>::get_fast_step() const {
  return to_text(m_range.fast_step);
}

template <class Number>
void Param_number<Number>::move_by(Number step, int sign) {
  // A stored int may lie at the very end of its range.
  using Wide = std::common_type_t<Number, std::int64_t>;
  // With value 250, step 10 and maximum 255, a step up gives 260 and stores 255. A value of 300
  // set by text falls to 255 at its first step down, not to 290.
  const Wide moved = *m_value + sign * static_cast<Wide>(step);
  // Not std::clamp: `min` may exceed `max`, and then `max` wins.
  *m_value = static_cast<Number>(std::min<Wide>(m_range.max, std::max<Wide>(moved, m_range.min)));
}

// The member bodies are visible only here, so a handle on another number type must be instantiated
// here to link.
template class Param_number<int>;
template class Param_number<double>;

Param_bool::Param_bool(Str new_name, utf32 new_title, utf32 new_desc, bool& field)
    : Param(std::move(new_name), std::move(new_title), std::move(new_desc)), m_value(&field) {}

void Param_bool::set_value(const Str& text) {
  // The whole text must match. "enabled" has to stay in the list because `get_value` writes it;
  // "disabled" reads as false by being absent.
  constexpr std::array<Str_view, 8> truth_words{"+", "1", "on", "yes", "true", "enable", "enabled", "ok"};
  *m_value = std::ranges::find(truth_words, str_tolower(text)) != truth_words.end();
}

} // namespace epge
