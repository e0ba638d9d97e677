#pragma once

/// A rectangle by its top-left corner and its size.
template <class T>
struct Rect_base {
  T x{}, y{}, w{}, h{};

  constexpr Rect_base() = default;
  /// Takes any mix of number types, since layout code mixes pixel counts with positions.
  constexpr Rect_base(auto left, auto top, auto width, auto height)
      : x(static_cast<T>(left)), y(static_cast<T>(top)), w(static_cast<T>(width)), h(static_cast<T>(height)) {}

  bool operator==(const Rect_base&) const = default;
};

using Rect = Rect_base<float>;
using Recti = Rect_base<int>;
