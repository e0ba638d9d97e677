"""Cuts a picture into a tile map: a folder of tiles, which the build packs into an archive."""
import shutil

from common import CLEAR, RESOURCES, save_json, save_picture

TILE_SIZE = 192


def save_tilemap(folder, picture):
    shutil.rmtree(RESOURCES / folder, ignore_errors=True)
    height, width = picture.shape
    tiles = {}
    for top in range(0, height, TILE_SIZE):
        for left in range(0, width, TILE_SIZE):
            tile = picture[top:top + TILE_SIZE, left:left + TILE_SIZE]
            if (tile == CLEAR).all():
                continue
            name = f"{top // TILE_SIZE}-{left // TILE_SIZE}"
            save_picture(f"{folder}/{name}.png", tile)
            tiles[name] = {"file": f"{name}.png", "offset": [left, top]}
    save_json(f"{folder}/tilemap.json", {"tilemap": {
        "original_w": width, "original_h": height, "tile_w": TILE_SIZE, "tile_h": TILE_SIZE, "tiles": tiles}})
