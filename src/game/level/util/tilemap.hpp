#pragma once
#include <memory>
#include <vector>

#include "engine/graphic/image/image.hpp"
#include "util/vec.hpp"

class Sprite;
struct File;

/// A large picture that is stored in tiles: a zip archive with the tiles' files and this "tilemap.json":
///
///     {"tilemap": {"original_w": 640, "original_h": 1536, "tile_w": 128, "tile_h": 128,
///                  "tiles": {"any name": {"file": "a.png", "offset": [0, 128]}}}}
///
/// Every key is required. The sizes are whole numbers from 1 to 65536 and an offset lies inside the picture, so
/// that nothing which places the picture can overflow. The sprites go into `sprite_store` as archive path + "/" + file,
/// so loading an archive again takes them from the earlier map.
class Tilemap {
public:
  /// Loads the archive from the resources. Throws `kvt::Error` for anything that is missing or malformed, naming the
  /// archive and, within it, the file and the member.
  explicit Tilemap(const Str& archive_path);
  /// The same for an archive that is at hand.
  explicit Tilemap(File&& archive_file);

  /// Draws the picture with its top-left corner at `pos`. Throws `kvt::Error` when a sprite has left the store.
  void draw(Image& dst, Vec pos, blend_pf blend, int optional = 0) const;

  /// The size of the whole picture.
  int original_w() const { return m_original_w; }
  int original_h() const { return m_original_h; }
  int tile_w() const { return m_tile_w; }
  int tile_h() const { return m_tile_h; }

private:
  struct Tile {
    std::weak_ptr<Sprite> sprite;
    Vec offset;
  };

  std::vector<Tile> m_tiles; ///< in the byte order of their names
  int m_original_w{};
  int m_original_h{};
  int m_tile_w{};
  int m_tile_h{};
};
