#pragma once
// Typed handles on the fields of a post-effect, through which the settings and the editor change any effect
// without knowing its class.

#include "util/types.hpp"

namespace epge {

/// Nothing here fails: a text that holds no number reads as 0, and one that is no truth word as false.
class Param {
public:
  Param(Str new_name, utf32 new_title, utf32 new_desc);
  virtual ~Param() = default;

  /// Stores the value as it is: the limits bind only the stepping operations.
  virtual void set_value(const Str& text) = 0;

  /// A text that `set_value` reads back exactly.
  virtual Str get_value() const = 0;

  virtual void set_max(const Str& /*text*/) {}
  virtual void set_min(const Str& /*text*/) {}
  virtual void set_step(const Str& /*text*/) {}
  virtual void set_fast_step(const Str& /*text*/) {}
  virtual Str get_max() const { return {}; }
  virtual Str get_min() const { return {}; }
  virtual Str get_step() const { return {}; }
  virtual Str get_fast_step() const { return {}; }

  virtual void plus() = 0;
  virtual void minus() = 0;
  virtual void fast_plus() {}
  virtual void fast_minus() {}

  /// What confirming the parameter's menu line does.
  virtual void default_action() { plus(); }

  Str name; ///< identifies the parameter in the settings file
  utf32 title;
  utf32 desc;
};

using Params = std::vector<Shared<Param>>;

template <class Number>
class Param_number final : public Param {
public:
  struct Range {
    Number min;
    Number max;
    Number step;
    Number fast_step;
  };

  Param_number(Str new_name, utf32 new_title, utf32 new_desc, Number& field, Range range);

  void set_value(const Str& text) override;
  Str get_value() const override;

  void set_max(const Str& text) override;
  void set_min(const Str& text) override;
  void set_step(const Str& text) override;
  void set_fast_step(const Str& text) override;
  Str get_max() const override;
  Str get_min() const override;
  Str get_step() const override;
  Str get_fast_step() const override;

  void plus() override { move_by(m_range.step, +1); }
  void minus() override { move_by(m_range.step, -1); }
  void fast_plus() override { move_by(m_range.fast_step, +1); }
  void fast_minus() override { move_by(m_range.fast_step, -1); }

private:
  void move_by(Number step, int sign);

  Number* m_value;
  Range m_range;
};

extern template class Param_number<int>;
extern template class Param_number<double>;

using Param_int = Param_number<int>;
using Param_double = Param_number<double>;

class Param_bool final : public Param {
public:
  Param_bool(Str new_name, utf32 new_title, utf32 new_desc, bool& field);

  void set_value(const Str& text) override;
  Str get_value() const override { return *m_value ? "enabled" : "disabled"; }
  Str get_max() const override { return "true"; }
  Str get_min() const override { return "false"; }

  void plus() override { *m_value = true; }
  void minus() override { *m_value = false; }
  void fast_plus() override { plus(); }
  void fast_minus() override { minus(); }
  void default_action() override { *m_value = !*m_value; }

private:
  bool* m_value;
};

} // namespace epge
