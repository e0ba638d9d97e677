#pragma once
#include "support/dice.hpp"
#include "util/json-fwd.hpp"
#include "util/types.hpp"

/// Damages the contents of files, in the same way for the same seed. Most of the damage keeps a file's format whole,
/// so that it gets past the parser to the code that uses the values.
class Vandal {
public:
  explicit Vandal(unsigned seed) : m_dice(seed) {}

  /// Damage that suits the file's extension, or now and then that of `damage_bytes`.
  Str damage(const Str& file_name, const Str& content);

  /// Flips, overwrites, doubles or cuts off bytes, often near either end, where formats keep their sizes.
  Str damage_bytes(Str content);

  /// What has been done so far, for the report of a failure.
  const Str& notes() const { return m_notes; }
  Dice& dice() { return m_dice; }

private:
  Str damage_json(const Str& content);
  Str damage_picture(Str content);
  Str damage_script(const Str& content);
  /// A value of the same type that its reader may not expect. `texts` are the other strings of the document.
  json extreme_like(const json& value, const Strs& texts);
  std::size_t place_in(const Str& content);
  void note(const Str& text);

  Dice m_dice;
  Str m_notes;
};

/// Gives an entry of a zip file new content, or removes it. The name may lead into a nested archive: "a.zip/b.png".
void replace_in_zip(const Str& zip_path, const Str& name, const Str* content);

/// The content of an entry, named as for `replace_in_zip`.
Str read_from_zip(const Str& zip_path, const Str& name);
