// Writes the colour tables that the blend functions read: kvt-color-tables <output folder>

#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "blend-rules.hpp"

namespace {

using Table = std::vector<Pal8>;

/// Indexed by one pixel.
Table single_table(Pal8 (*rule)(Pal8)) {
  const Color_map map = make_color_map(rule);
  return {map.begin(), map.end()};
}

/// Indexed [in][bg]. Results beyond a byte wrap.
template <class Rule>
Table pair_table(Rule rule) {
  Table table;
  // The first argument is the outer index, so with 256 colours (2, 3) lands at 2 * 256 + 3 = 515.
  // The counters are ints because a byte would wrap to 0 before reaching the count, and the loop
  // would never end.
  for (int in = 0; in < pal8::count; ++in)
    for (int bg = 0; bg < pal8::count; ++bg)
      table.push_back(static_cast<Pal8>(rule(static_cast<Pal8>(in), static_cast<Pal8>(bg))));
  return table;
}

/// Indexed [level][bg][in].
Table level_table(Pal8 (*rule)(Pal8, Pal8, int)) {
  Table table;
  for (int level = 0; level < pal8::count; ++level) {
    // pair_table makes the first argument the outer index, so taking `bg` first here is what puts
    // it before `in`; the rule still gets them in its own order. Level 1, bg 2, in 3 ends up at
    // 65536 + 512 + 3 = 66051.
    const Table slice = pair_table([=](Pal8 bg, Pal8 in) { return rule(in, bg, level); });
    table.insert(table.end(), slice.begin(), slice.end());
  }
  return table;
}

std::vector<std::pair<std::string, Table>> make_tables() {
  return {
      {"inv", single_table([](Pal8 color) { return static_cast<Pal8>(~color); })},
      {"inv_safe", single_table(rule::inv_safe)},
      {"inc_safe", single_table(rule::inc_safe)},
      {"dec_safe", single_table(rule::dec_safe)},
      {"add", pair_table(std::plus{})},
      {"add_safe", pair_table(rule::add_safe)},
      {"sub", pair_table([](Pal8 in, Pal8 bg) { return bg - in; })},
      {"sub_safe", pair_table(rule::sub_safe)},
      {"and", pair_table(std::bit_and{})},
      {"and_safe", pair_table(rule::and_safe)},
      {"or", pair_table(std::bit_or{})},
      {"or_safe", pair_table(rule::or_safe)},
      {"mul", pair_table(std::multiplies{})},
      {"mul_safe", pair_table(rule::mul_safe)},
      {"xor", pair_table(std::bit_xor{})},
      {"xor_safe", pair_table(rule::xor_safe)},
      {"diff", pair_table(rule::diff)},
      {"avr", pair_table(rule::avr)},
      {"avr_max", pair_table(rule::avr_max)},
      {"blend_readable", pair_table(rule::readable)},
      {"max", pair_table(rule::max)},
      {"min", pair_table(rule::min)},
      {"overlay", pair_table(rule::overlay)},
      {"softlight", pair_table(rule::softlight)},
      // No blend reads this one, so it holds the middle level only and spares every start 16 MiB.
      {"fade_in_max", pair_table([](Pal8 in, Pal8 bg) { return rule::fade_in_max(in, bg, pal8::count / 2); })},
      {"fade_out_max", level_table(rule::fade_out_max)},
      {"blend_alpha", level_table(rule::alpha)},
  };
}

bool write_file(const std::string& path, const Table& table) {
  std::ofstream file(path, std::ios::binary);
  // The element count serves as the byte count, which holds only while a Pal8 is one byte.
  file.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
  // Closing flushes what is still buffered, so a full disk shows up in the check below. A failed
  // open leaves the stream failed too, so that one check covers it.
  file.close();
  return file.good();
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kvt-color-tables <output folder>\n";
    return 1;
  }
  // Every table is built in memory before the first is written.
  for (const auto& [name, table] : make_tables()) {
    const std::string path = std::string(argv[1]) + "/table_" + name + ".dat";
    // The output folder must exist, as opening a file does not create it. A failure ends the run
    // but leaves the tables already written.
    if (!write_file(path, table)) {
      std::cerr << "cannot write \"" << path << "\"\n";
      return 1;
    }
  }
}
