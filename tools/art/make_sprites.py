#!/usr/bin/env python3
"""Draws the sprites of every entity and writes the animation file that describes them."""
import shutil

from common import RESOURCES, save_json
from sprites import bullets, cosmic, hunter, illaen, moth, particles, ship, snake, waiter
from sprites.animation import SPRITE_FOLDER

SUBJECTS = [ship, bullets, moth, waiter, hunter, cosmic, snake, illaen, particles]


def main():
    shutil.rmtree(RESOURCES / SPRITE_FOLDER, ignore_errors=True)
    animations = [animation for subject in SUBJECTS for animation in subject.animations()]
    for animation in animations:
        animation.save_frames()
    save_json("scripts/gameplay/animation.json",
              {"animations": {animation.name: animation.description() for animation in animations}})


if __name__ == "__main__":
    main()
