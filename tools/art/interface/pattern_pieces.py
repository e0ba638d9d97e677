"""What the background patterns are built from: the 4 x 4 tiles and the columns."""
import numpy as np

from common import CLEAR, coordinates, from_grid, grey, red, save_picture

TILES = {
    "black": "0000 0000 0000 0000",
    "pixel": "0000 0900 0000 0000",
    "cube small": "0000 0990 0990 0000",
    "cube small 2": "9990 9090 9990 0000",
    "cube": "9999 9009 9009 9999",
    "circle": "0990 9009 9009 0990",
    "circle filled": "0990 9999 9999 0990",
    "white": "9999 9999 9999 9999",
}

# The pattern sets columns 6 pixels across and 4 down from each other, so a top is a diamond of 12 x 8.
COLUMN_WIDTH, COLUMN_HEIGHT = 12, 80
CAP_HEIGHT = 8
X, Y = coordinates(COLUMN_WIDTH, COLUMN_HEIGHT)
FROM_AXIS = abs(X - (COLUMN_WIDTH - 1) / 2)
SLOPE = FROM_AXIS * CAP_HEIGHT / COLUMN_WIDTH
#: 0 in the middle of the top, 1 at its edge.
ACROSS_CAP = (abs(Y - (CAP_HEIGHT - 1) / 2) + SLOPE) / (CAP_HEIGHT / 2)
#: Pixels below the top's front edges.
DOWN = np.floor(Y + SLOPE - CAP_HEIGHT + 0.5)
WALL_LIGHT = np.where(X < COLUMN_WIDTH / 2, 0.8, 0.48)


def column(cap, walls):
    inside = (Y + 0.5 >= SLOPE) & (Y + SLOPE <= COLUMN_HEIGHT - 0.5)
    return np.where(inside, np.where(ACROSS_CAP <= 1, cap, walls), CLEAR).astype(np.uint8)


def columns():
    windows = (DOWN % 4 >= 2) & np.isin(FROM_AXIS, (1.5, 3.5))
    return [
        column(grey(1), grey(WALL_LIGHT)),
        column(red(1), grey(WALL_LIGHT * np.where(DOWN == 0, 1.2, 0.9))),
        column(grey(np.where(ACROSS_CAP < 0.55, 0.15, 1)), grey(WALL_LIGHT * np.where(DOWN % 6 == 4, 0.45, 1))),
        column(grey(0.95), np.where(windows, red(1), grey(WALL_LIGHT * 0.8))),
        column(np.where(ACROSS_CAP < 0.55, red(1), grey(1)), grey(WALL_LIGHT * np.where(X % 2, 1.1, 0.75))),
    ]


def main():
    for name, grid in TILES.items():
        save_picture(f"graphic/images/misc/bw tiles 4x4/{name}.png", from_grid(grid))
    for number, picture in enumerate(columns()):
        save_picture(f"graphic/images/misc/columns/{number}.png", picture)
