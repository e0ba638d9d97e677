#pragma once
// Console lines taken apart into words and put together again.

#include "util/types.hpp"

/// What a double quote means in a line.
enum class Quotes {
  group, ///< it is dropped, and the blanks between two of them belong to the word
  keep,  ///< nothing: it is a character like any other
};

/// Only blanks separate words, and no word is empty.
Strs split_words(Str_view line, Quotes quotes);

/// The words from `first` on, each between two `quote`s and followed by a blank.
Str join_words(const Strs& words, std::size_t first, Str_view quote = {});

/// Completes one word: for each option that begins with `words[index]`, the line `head` + " " + option.
/// Before that word has been begun, every option fits.
Strs propose(const Str& head, const Strs& options, const Strs& words, std::size_t index);

/// The `name` of every row of a table.
template <class Table>
Strs names_of(const Table& table) {
  Strs names;
  for (const auto& row : table)
    names.emplace_back(row.name);
  return names;
}
