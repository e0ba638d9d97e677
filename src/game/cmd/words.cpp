/*
 * Splits lines into words, joins words back into text and builds completion lines from a list of
 * options.
 */
#include "game/cmd/words.hpp"

#include <utility>

Strs split_words(Str_view line, Quotes quotes) {
  Strs words;
  Str word;
  const auto end_word = [&] {
    // Skips the empty word that a run of blanks or a bare pair of quotes would give.
    if (!word.empty())
      words.push_back(std::exchange(word, {}));
  };

  bool quoted = false;
  for (const char byte : line) {
    // A quote may stand inside a word: `a"b c"d` gives `ab cd`. An unclosed one groups everything
    // up to the end.
    if (byte == '"' && quotes == Quotes::group)
      quoted = !quoted;
    else if (byte == ' ' && !quoted)
      end_word();
    else
      word += byte;
  }
  // The last word has no blank after it to end it.
  end_word();
  return words;
}

Str join_words(const Strs& words, std::size_t first, Str_view quote) {
  Str text;
  for (std::size_t i = first; i < words.size(); ++i)
    text.append(quote).append(words[i]).append(quote).push_back(' ');
  return text;
}

Strs propose(const Str& head, const Strs& options, const Strs& words, std::size_t index) {
  const Str_view begun = index < words.size() ? words[index] : Str_view{};
  const Str start = head + ' ';
  Strs lines;
  for (const Str& option : options)
    if (option.starts_with(begun))
      lines.push_back(start + option);
  return lines;
}
