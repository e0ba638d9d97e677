/*
 * Copies the nickname's memory to and from its file as raw bytes, with one size cap for both
 * directions.
 */
#include "settings/nickname.hpp"

#include <algorithm>
#include <bit>

#include "core/game-settings.hpp"
#include "core/paths.hpp"
#include "util/file/file-io.hpp"
#include "util/log.hpp"

namespace {

static_assert(std::endian::native == std::endian::little, "the file is the text's memory, byte for byte");

constexpr std::uint64_t max_file_size = std::uint64_t{300} * 1024 * 1024;

} // namespace

void load_nickname() {
  try {
    File_reader reader;
    reader.open(kvt::cur_dir + kvt::nickname_file_name);
    // The division drops an incomplete last character: a file of 10 bytes gives 2 characters, and
    // 8 bytes are read.
    kvt::nickname.resize(std::min(reader.size(), max_file_size) / sizeof(char32_t));
    reader.read(kvt::nickname.data(), kvt::nickname.size() * sizeof(char32_t));
  } catch (const std::exception&) {
    log_warning("не удалось загрузить файл с никнеймом игрока. Ник будет пустым");
    // A read that fails after the resize would otherwise leave a text of the file's length.
    kvt::nickname.clear();
  }
}

void save_nickname() {
  // A failed load also leaves the nickname empty, so this keeps the file it could not read.
  if (kvt::nickname.empty())
    return;
  const std::uint64_t size = std::min<std::uint64_t>(kvt::nickname.size() * sizeof(char32_t), max_file_size);
  replace_file(kvt::cur_dir + kvt::nickname_file_name, kvt::nickname.data(), size);
}
