#include "game/level/util/tilemap.hpp"

#include <cmath>
#include <map>
#include <optional>

#include "core/resources.hpp"
#include "engine/graphic/sprite/sprite-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/error.hpp"
#include "util/file/archive.hpp"
#include "util/json-util.hpp"

namespace {

constexpr const char* description_name = "tilemap.json";

/// The largest side of a picture or a tile. The level subtracts a picture's side from a canvas side (at most 737279
/// pixels) and adds tile offsets to positions: with this bound every such sum stays far inside an int.
constexpr int max_side = 65'536;

/// The value as an integer, when it is a JSON number without a fraction that an int64 holds.
std::optional<std::int64_t> whole_number(const json& value) {
  constexpr double int64_bound = 0x1p62;
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    return number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::optional<std::int64_t>(static_cast<std::int64_t>(number))
               : std::nullopt;
  }
  if (value.is_number_integer())
    return value.get<std::int64_t>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && std::trunc(number) == number && std::abs(number) < int64_bound)
      return static_cast<std::int64_t>(number);
  }
  return std::nullopt;
}

/// Reads the description of one archive and names the archive, the description and the member in every refusal.
class Description_reader {
public:
  explicit Description_reader(const Str& archive_path) : m_archive_path(archive_path) {}

  [[noreturn]] void refuse(const Str& member, Str_view problem) const {
    kvt::fail("{}: {}: {} {}", m_archive_path, description_name, member, problem);
  }

  const json& member(const json& object, const Str& key, const Str& path) const {
    const auto found = object.find(key);
    if (found == object.end())
      refuse(path, "is missing");
    return *found;
  }

  const json& object(const json& value, const Str& path) const {
    if (!value.is_object())
      refuse(path, fmt::format("must be an object, not {}", shown(value)));
    return value;
  }

  int integer(const json& value, const Str& path, int low, int high) const {
    const auto number = whole_number(value);
    if (!number || *number < low || *number > high)
      refuse(path, fmt::format("must be a whole number from {} to {}, not {}", low, high, shown(value)));
    return static_cast<int>(*number);
  }

  Str text(const json& value, const Str& path) const {
    if (!value.is_string())
      refuse(path, fmt::format("must be a text, not {}", shown(value)));
    return value.get<Str>();
  }

private:
  static Str shown(const json& value) {
    constexpr std::size_t max_shown = 40;
    Str text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > max_shown)
      text = text.substr(0, max_shown) + "...";
    return text;
  }

  const Str& m_archive_path;
};

Str quoted(const Str& key) {
  return fmt::format("\"{}\"", key);
}

Shared<Sprite> load_tile(const Archive& archive, const Str& file) {
  auto sprite = std::make_shared<Sprite>();
  try {
    load(*sprite, archive.get_file(file));
  } catch (const kvt::Error& error) {
    kvt::fail("{}: {}: {}", archive.get_path(), file, error.message());
  } catch (const std::exception& error) {
    kvt::fail("{}: {}: {}", archive.get_path(), file, error.what());
  }
  return sprite_store.move(archive.get_path() + "/" + file, std::move(sprite));
}

/// The resources give an empty entry no path; the errors name the archive all the same.
File named(File file, const Str& path) {
  if (file.get_path().empty())
    file.set_path(path);
  return file;
}

json read_description(const Archive& archive) {
  try {
    return json_parse(archive.get_file(description_name).data, quoted(description_name));
  } catch (const kvt::Error& error) {
    kvt::fail("{}: {}", archive.get_path(), error.message());
  }
}

} // namespace

Tilemap::Tilemap(const Str& archive_path) : Tilemap(named(load_res(archive_path), archive_path)) {}

Tilemap::Tilemap(File&& archive_file) {
  const Archive archive(std::move(archive_file));
  const json root = read_description(archive);
  kvt::require(root.is_object() && root.contains("tilemap"), "no \"tilemap\" in {} of \"{}\"", description_name,
               archive.get_path());
  const Description_reader reader(archive.get_path());
  const json& description = reader.object(root["tilemap"], quoted("tilemap"));
  const auto side = [&](const char* key) {
    return reader.integer(reader.member(description, key, quoted(key)), quoted(key), 1, max_side);
  };
  m_original_w = side("original_w");
  m_original_h = side("original_h");
  m_tile_w = side("tile_w");
  m_tile_h = side("tile_h");

  // Tiles that name one file share its sprite: a second load would push the first out of the store.
  std::map<Str, Shared<Sprite>> sprites;
  const json& tiles = reader.object(reader.member(description, "tiles", quoted("tiles")), quoted("tiles"));
  for (const auto& [name, tile] : tiles.items()) {
    const Str path = quoted("tiles") + "." + quoted(name);
    reader.object(tile, path);
    const Str file = reader.text(reader.member(tile, "file", path + ".\"file\""), path + ".\"file\"");
    const Str offset_path = path + ".\"offset\"";
    const json& offset = reader.member(tile, "offset", offset_path);
    if (!offset.is_array() || offset.size() < 2)
      reader.refuse(offset_path, "must be a list of two whole numbers, x and y");
    // A tile begins inside the picture.
    const int x = reader.integer(offset[0], offset_path + "[0]", 0, m_original_w - 1);
    const int y = reader.integer(offset[1], offset_path + "[1]", 0, m_original_h - 1);
    Shared<Sprite>& sprite = sprites[file];
    if (!sprite)
      sprite = load_tile(archive, file);
    m_tiles.push_back({sprite, {x, y}});
  }
}

// One thread: a whole layer takes less time than waking the others would.
void Tilemap::draw(Image& dst, Vec pos, blend_pf blend, int optional) const {
  // Floored once, so that rounding cannot open a seam between two tiles.
  const Vec corner = floor_vec(pos);
  for (const Tile& tile : m_tiles) {
    const auto sprite = tile.sprite.lock();
    kvt::require(sprite, "tile.sprite bad ptr");
    insert(dst, *sprite, corner + tile.offset, blend, optional);
  }
}
