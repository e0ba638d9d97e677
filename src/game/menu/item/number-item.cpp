/*
 * Steps and shows a number that lives behind a getter and a setter, with overloads for what
 * differs between int and double. Each step starts from what the getter returns at that moment.
 */
#include "game/menu/item/number-item.hpp"

#include "util/math.hpp"
#include "util/str-util.hpp"

namespace {

constexpr int fraction_digits = 3;

/// The value may come from a hand-edited settings file, so an integer stops at its limits.
int add(int value, int step) {
  // The sum is made in 64 bits, since an int would overflow before the cast could act: 2147483647
  // + 1 comes back as 2147483647.
  return saturate_cast<int>(std::int64_t{value} + step);
}

double add(double value, double step) {
  return value + step;
}

utf32 to_text(int value) {
  return n2u32(value);
}

utf32 to_text(double value) {
  return n2u32(value, fraction_digits);
}

} // namespace

template <class Number>
Menu_number_item<Number>::Menu_number_item(utf32 name, Getter get, Setter set, Number step, utf32 description)
    : m_name(std::move(name)), m_description(std::move(description)), m_get(std::move(get)), m_set(std::move(set)),
      m_step(step) {}

template <class Number>
void Menu_number_item<Number>::plus() {
  m_set(add(m_get(), m_step));
}

template <class Number>
void Menu_number_item<Number>::minus() {
  m_set(add(m_get(), -m_step));
}

template <class Number>
utf32 Menu_number_item<Number>::get_text() const {
  return setting_line(m_name, to_text(m_get()));
}

// The template bodies are defined only here, so another number type needs its own line here and
// fitting `add` and `to_text`.
template class Menu_number_item<int>;
template class Menu_number_item<double>;
