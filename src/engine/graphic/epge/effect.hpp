#pragma once
// What the built-in post-effects share: their names and the making of their parameters.

#include "engine/graphic/epge/epge.hpp"
#include "engine/graphic/image/image.hpp"

namespace epge {

/// An effect whose texts are the translations under "epge.effect.<text_key>".
/// Its fields come from the settings file as they are, so `draw` must stand any value.
class Effect : public Base {
public:
  /// The text key is the registry key unless another is given.
  explicit Effect(Str_view key, Str_view text_key = {});

  Str name() const final { return m_key; }
  utf32 title() const final;
  utf32 desc() const final;

protected:
  // The title is the name with blanks for underscores. A range is {min, max, step, fast step}.
  static Shared<Param> param(Str_view name, int& field, Param_int::Range range, Str_view help = {});
  static Shared<Param> param(Str_view name, double& field, Param_double::Range range, Str_view help = {});
  static Shared<Param> param(Str_view name, bool& field, Str_view help = {});

  /// Gives a parameter the title and the description under this effect's "param.<name>".
  Shared<Param> translated(Shared<Param> parameter) const;

private:
  Str m_key;
  Str m_text_prefix;
};

} // namespace epge
