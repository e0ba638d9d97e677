/*
 * Damages the contents of files at random, in ways that suit their format, and replaces or reads
 * entries of zip archives. Vandal::damage chooses a method by the file's extension; the methods
 * draw their choices from m_dice and describe them through note, so that m_notes tells what was
 * done. The zip functions work without a Vandal and take a name like "a.zip/b.png" as a path into
 * an archive within an archive.
 */
#include "support/vandal.hpp"

#include <nlohmann/json.hpp>
#include <zip.h>

#include <array>
#include <sstream>

#include "support/engine.hpp"
#include "support/paths.hpp"
#include "util/error.hpp"
#include "util/file/archive.hpp"
#include "util/file/file-io.hpp"

namespace {

// Kept as text, since they serve as JSON numbers, as strings and as words of a script. The large
// integers lie at the ends of the signed 32-bit and 64-bit ranges or just past the unsigned 32-bit
// one; 3e38 still fits a float, and 1e300 only a double.
constexpr std::array extreme_numbers{"0",     "1",          "-1",          "0.5",        "1e-30",
                                     "-1000", "100000",     "1e9",         "3e38",       "-3e38",
                                     "1e300", "2147483647", "-2147483648", "4294967296", "9223372036854775807"};
constexpr std::array odd_values{"null", "true", "7", "\"text\"", "[]", "{}", "[[]]", "[1]", "[1, 2, 3]", "{\"\": {}}"};
constexpr Str_view deep_mark = "deeply nested";
constexpr Str_view nested_zip_mark = ".zip/";

// Str(1, '\0') holds one zero byte, where the literal "\0" would make an empty string.
const Strs odd_texts{"", " ", "/", "..", "{}%s%n", "nan", "\n\n\n", "Ёж 翻", Str(1, '\0'), Str(20'000, 'w')};

/// Far more levels than a recursive walk has stack for. Made as text, since writing a document out recurses too.
Str deep_nesting(bool of_arrays) {
  constexpr int depth = 200'000;
  Str text;
  for (int level = 0; level < depth; ++level)
    text += of_arrays ? "[" : "{\"a\":";
  // The empty string in the middle gives the innermost key its value, so the text stays valid
  // JSON: a depth of 2 would be {"a":{"a":""}}.
  return text + "\"\"" + Str(depth, of_arrays ? ']' : '}');
}

/// The places of all values and the strings among them.
struct Survey {
  std::vector<json::json_pointer> leaves;
  Strs texts;

  explicit Survey(const json& document) {
    // {"a": [1, "x"]} flattens to the places /a/0 and /a/1, and "x" joins the texts. An empty
    // array or object counts as a leaf too. The result has a name because items() only refers to
    // it.
    const json flat = document.flatten();
    for (const auto& leaf : flat.items()) {
      leaves.emplace_back(leaf.key());
      if (leaf.value().is_string())
        texts.push_back(leaf.value().get<Str>());
    }
  }
};

// An array erases by number and an object by key, so the last part of "/a/2" is converted only for
// an array. The root has no parent: `place` must not be empty.
void erase(json& document, const json::json_pointer& place) {
  json& parent = document[place.parent_pointer()];
  if (parent.is_array())
    parent.erase(std::stoul(place.back()));
  else
    parent.erase(place.back());
}

Str as_text(const Bytes& bytes) {
  return {bytes.begin(), bytes.end()};
}

/// "a.zip" and "b.png" for "a.zip/b.png"; the first is empty for a name that leads into no nested archive.
std::pair<Str, Str> split_nested(const Str& name) {
  const std::size_t mark = name.find(nested_zip_mark);
  if (mark == Str::npos)
    return {{}, name};
  // For "a.zip/b.png" the mark is at 1 and `inner` is 6, which leaves "a.zip" without its slash.
  // Only the first mark splits, so deeper archives stay in the second part.
  const std::size_t inner = mark + nested_zip_mark.size();
  return {name.substr(0, inner - 1), name.substr(inner)};
}

} // namespace

Str Vandal::damage(const Str& file_name, const Str& content) {
  note(file_name + ":");
  const Str extension = get_ext(file_name);
  // About one file in six gets damage to its bytes whatever its format, so that parsers meet
  // malformed files too.
  if (m_dice.one_in(6))
    return damage_bytes(content);
  if (extension == ".json")
    return damage_json(content);
  if (extension == ".png")
    return damage_picture(content);
  if (extension == ".txt")
    return damage_script(content);
  return damage_bytes(content);
}

Str Vandal::damage_bytes(Str content) {
  // A cut can empty the content, and place_in needs at least one byte.
  for (int count = m_dice.pick({1, 1, 2, 8}); count > 0 && !content.empty(); --count) {
    const std::size_t at = place_in(content);
    const std::size_t length = std::min<std::size_t>(m_dice.pick({1, 4, 200}), content.size() - at);
    // Of the twelve values six flip one bit, three overwrite a stretch, one doubles it, and the
    // last two cut the content off, at times down to nothing.
    const int kind = m_dice.below(12);
    if (kind < 6)
      content[at] = static_cast<char>(content[at] ^ (1 << m_dice.below(8)));
    else if (kind < 9)
      content.replace(at, length, length, m_dice.pick({'\0', '\x7F', '\xFF'}));
    else if (kind == 9)
      content.insert(at, content.substr(at, length));
    else
      content.resize(m_dice.one_in(4) ? 0 : at);
    note(fmt::format("bytes at {},", at));
  }
  return content;
}

Str Vandal::damage_json(const Str& content) {
  json document = json::parse(content);
  const Survey survey(document);
  if (!m_dice.one_in(3)) {
    // The places stay valid throughout, as extreme_like gives only booleans, numbers and strings
    // and the structure does not change.
    for (int count = m_dice.pick({1, 2, 4, 8}); count > 0; --count) {
      const json::json_pointer leaf = m_dice.pick(survey.leaves);
      document[leaf] = extreme_like(document[leaf], survey.texts);
      note(fmt::format("{} = {:.40},", leaf.to_string(), document[leaf].dump(-1, ' ', /*ensure_ascii=*/true)));
    }
    return document.dump();
  }

  // Each further step up is half as likely; an empty place means that the whole document is
  // replaced.
  json::json_pointer place = m_dice.pick(survey.leaves);
  while (!place.empty() && m_dice.one_in(2))
    place = place.parent_pointer();
  note(place.to_string());
  if (!place.empty() && m_dice.one_in(3)) {
    note("removed");
    erase(document, place);
  } else if (m_dice.one_in(4)) {
    note(Str(deep_mark));
    document[place] = deep_mark;
    Str text = document.dump();
    // The mark is found behind its opening quote, so the replacement starts one earlier and takes
    // two more characters, both quotes included.
    return text.replace(text.find(deep_mark) - 1, deep_mark.size() + 2, deep_nesting(m_dice.one_in(2)));
  } else {
    document[place] = json::parse(m_dice.pick(odd_values));
    note("= " + document[place].dump());
  }
  return document.dump();
}

// Strings only ever become strings and other values never do, so whenever `texts` is drawn from,
// the surveyed document had at least one.
json Vandal::extreme_like(const json& value, const Strs& texts) {
  if (value.is_boolean())
    return !value.get<bool>();
  if (!value.is_string())
    return json::parse(m_dice.pick(extreme_numbers));
  // The parameters of post-effects are numbers kept as strings.
  if (json::accept(value.get<Str>()) && !m_dice.one_in(8))
    return m_dice.pick(extreme_numbers);
  // Another string of the document makes a name that exists but is of the wrong kind, or that names itself.
  return m_dice.pick(m_dice.one_in(2) ? texts : odd_texts);
}

Str Vandal::damage_picture(Str content) {
  if (m_dice.one_in(4)) {
    constexpr int size_field = 16; // the width and the height, four big-endian bytes each
    // In a PNG the bytes 16 to 19 hold the width and 20 to 23 the height. The checksum of their
    // chunk is left as it was.
    const int at = size_field + m_dice.below(8);
    content.at(at) = m_dice.pick({'\0', '\x01', '\x40', '\xFF'});
    note(fmt::format("size field at {}", at));
    return content;
  }
  const auto [width, height] = m_dice.pick<std::pair<int, int>>(
      {{1, 1}, {2, 3}, {255, 1}, {1, 256}, {256, 2}, {40'000, 1}, {3, 900}, {700, 500}});
  Bytes rgba(std::size_t{4} * width * height);
  const int lowest = m_dice.pick({0, 255});
  // A spread of 1 makes all channels 0 or all 255. With 256 the sum wraps in the cast, 255 + 1
  // giving 0, so any byte can occur.
  const int spread = m_dice.one_in(2) ? 1 : 256;
  for (std::uint8_t& channel : rgba)
    channel = static_cast<std::uint8_t>(lowest + m_dice.below(spread));
  note(fmt::format("a picture of {} x {}", width, height));
  return as_text(test::encode_png(width, height, rgba));
}

Str Vandal::damage_script(const Str& content) {
  std::istringstream lines(content);
  Str damaged;
  // `continue` still runs the last part of the loop head, which copies the untouched lines.
  for (Str line; std::getline(lines, line); damaged += line + '\n') {
    if (line.empty() || !m_dice.one_in(4))
      continue;
    // Without a blank after the random position the word is appended to the line. Otherwise it
    // takes the place of the next word or, with npos, of the whole rest: "set speed 10" with blank
    // 3 and next 9 can become "set 1e9 10".
    const std::size_t blank = std::min(line.find(' ', m_dice.below(line.size())), line.size());
    const std::size_t next = m_dice.one_in(4) ? Str::npos : line.find(' ', blank + 1);
    const Str word = m_dice.one_in(4) ? m_dice.pick(odd_texts) : m_dice.pick(extreme_numbers);
    line.replace(blank, next - blank, ' ' + word);
    note(fmt::format("[{}]", line.substr(0, 60)));
  }
  return damaged;
}

// The smaller limits make places near the start likelier, and counting from the back does the same
// for the end: in 100 bytes an offset of 0 becomes 99. The content must not be empty.
std::size_t Vandal::place_in(const Str& content) {
  const std::size_t offset = m_dice.below(std::min(m_dice.pick<std::size_t>({48, 20'000, Str::npos}), content.size()));
  return m_dice.one_in(3) ? content.size() - 1 - offset : offset;
}

void Vandal::note(const Str& text) {
  m_notes += text + ' ';
}

// A null `content` deletes the entry. A nested archive is unpacked to a copy, changed there by the
// same function and then put back whole.
void replace_in_zip(const Str& zip_path, const Str& name, const Str* content) {
  if (const auto [outer, inner] = split_nested(name); !outer.empty()) {
    const Temp_dir dir;
    const Str copy = dir.path() + "nested.zip";
    write_text(copy, read_from_zip(zip_path, outer));
    replace_in_zip(copy, inner, content);
    // libzip removes an archive that has lost its last entry.
    const Str changed = path_exists(copy) ? read_text(copy) : Str{};
    replace_in_zip(zip_path, outer, &changed);
    return;
  }

  zip_t* zip = zip_open(zip_path.c_str(), 0, nullptr);
  kvt::require(zip, "cannot open {}", zip_path);
  // A missing name gives -1, which the change below refuses, so that `status` reports it.
  const zip_int64_t index = zip_name_locate(zip, name.c_str(), 0);
  // With a last argument of 0 zip_source_buffer does not copy the bytes, and zip_close is what
  // reads them, so `content` has to live until then.
  const int status = content
                         ? zip_file_replace(zip, index, zip_source_buffer(zip, content->data(), content->size(), 0), 0)
                         : zip_delete(zip, index);
  // zip_close stands first so that it runs even when the change has failed.
  kvt::require(zip_close(zip) == 0 && status == 0, "cannot change {} in {}", name, zip_path);
}

Str read_from_zip(const Str& zip_path, const Str& name) {
  const Archive archive(zip_path);
  const auto [outer, inner] = split_nested(name);
  // The text is copied before the temporary archives end with this statement.
  return as_text(outer.empty() ? archive.get_file(name).data : Archive(archive.get_file(outer)).get_file(inner).data);
}
