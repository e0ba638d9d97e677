#include "game/level/util/tilemap.hpp"

#include <map>

#include "core/resources.hpp"
#include "engine/graphic/sprite/sprite-io.hpp"
#include "engine/graphic/sprite/sprite-store.hpp"
#include "engine/graphic/util/insert.hpp"
#include "util/error.hpp"
#include "util/file/archive.hpp"
#include "util/json-util.hpp"

namespace {

constexpr const char* description_name = "tilemap.json";

Shared<Sprite> load_tile(const Archive& archive, const Str& file) {
  auto sprite = std::make_shared<Sprite>();
  load(*sprite, archive.get_file(file));
  return sprite_store.move(archive.get_path() + "/" + file, std::move(sprite));
}

} // namespace

Tilemap::Tilemap(const Str& archive_path) : Tilemap(load_res(archive_path)) {}

Tilemap::Tilemap(File&& archive_file) {
  const Archive archive(std::move(archive_file));
  const json root = json_parse(archive.get_file(description_name).data, fmt::format("\"{}\"", description_name));
  kvt::require(root.contains("tilemap"), "no \"tilemap\" in {} of \"{}\"", description_name, archive.get_path());
  const json& description = root["tilemap"];
  m_original_w = json_as<int>(description.at("original_w"));
  m_original_h = json_as<int>(description.at("original_h"));
  m_tile_w = json_as<int>(description.at("tile_w"));
  m_tile_h = json_as<int>(description.at("tile_h"));

  // Tiles that name one file share its sprite: a second load would push the first out of the store.
  std::map<Str, Shared<Sprite>> sprites;
  for (const auto& [name, tile] : description.at("tiles").get_ref<const json::object_t&>()) {
    const auto file = json_as<Str>(tile.at("file"));
    const json& offset = tile.at("offset");
    Shared<Sprite>& sprite = sprites[file];
    if (!sprite)
      sprite = load_tile(archive, file);
    m_tiles.push_back({sprite, {json_as<int>(offset.at(0)), json_as<int>(offset.at(1))}});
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
