"""An animation as the engine reads it: frames, timing, directions and a hitbox."""
import math
from dataclasses import dataclass

from common import blank, paste, save_picture

SPRITE_FOLDER = "graphic/sprites"


@dataclass
class Animation:
    name: str
    frames: list
    #: Seconds that a frame is shown: one number, or one for each frame.
    duration: float | list = 0.1
    #: How many turned copies the engine makes. A sprite that turns is drawn facing right.
    directions: int = 1
    #: Convex polygons around the entity's position.
    hitbox: list = ()
    #: The pixel that lies at the entity's position; by default the middle one.
    origin: tuple = None

    def save_frames(self):
        for index, frame in enumerate(self.frames):
            save_picture(self._sprite_path(index), frame)

    def description(self):
        """The animation's member of animation.json."""
        result = {"frames": _numbered(self._frame_description(index) for index in range(len(self.frames)))}
        if self.hitbox:
            polygons = ({"points": _numbered([round(x, 1) + 0, round(y, 1) + 0] for x, y in polygon)}
                        for polygon in self.hitbox)
            result["hitbox"] = {"polygons": _numbered(polygons)}
        return result

    def _sprite_path(self, index):
        return f"{SPRITE_FOLDER}/{self.name}/{index:02}.png"

    def _frame_description(self, index):
        height, width = self.frames[index].shape
        x, y = self.origin or (width // 2, height // 2)
        return {"sprite path": self._sprite_path(index),
                "sprite offset": [-x, -y],
                "duration": self.duration[index] if isinstance(self.duration, list) else self.duration,
                "directions": self.directions}


def _numbered(items):
    """The engine takes its lists as objects and sorts their members by name."""
    return {f"{index:02}": item for index, item in enumerate(items)}


def cycle(draw, count):
    """The frames of a loop: `draw` is called with phases spread evenly over one turn, in radians."""
    return [draw(2 * math.pi * index / count) for index in range(count)]


def squared(picture):
    """The picture in the middle of a clear square, which the engine turns about its middle."""
    height, width = picture.shape
    side = max(height, width)
    return paste(blank(side, side), picture, (side - width) // 2, (side - height) // 2)


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def round_hitbox(radius, corners=8):
    return [[polar(radius, 360 * corner / corners) for corner in range(corners)]]
