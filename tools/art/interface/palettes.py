"""The palettes: one row of 256 colours each, 223 for the main ramp, 32 for the accent ramp, and the brightest one last."""
import numpy as np

from common import PALETTE, save_true_colour

MAIN_STEPS = 223
ACCENT_STEPS = 32
STRIPE_WIDTH = 14

# name: (main ramp, accent ramp), each as evenly spaced colours from dark to light.
# Bullets are drawn in the accent ramp, so its end is far in hue from all of the main ramp.
RAMPS = {
    "abyss": ("00040c 03304a 0b7a86 5fd0bd e8fff4", "08040c 6a1c3c d4485a ff8a66"),
    "amber": ("080300 4a2400 a05c00 eaa626 fff0c0", "04060a 123c58 1c8cc0 58e4ff"),
    "blueprint": ("06163c 12408c 3c7cd0 9cc8f4 ffffff", "0a1638 5c4a30 c89418 ffdc20"),
    "bone": ("0c0a0a 38322e 787064 bab2a0 f6f0de", "100808 4c0c0c 981410 e4281a"),
    "dusk": ("0a0618 342058 8a4080 e48c80 fff0c8", "060a1c 0c4460 10a0a4 40ffd8"),
    "ember": ("060202 44100c 9c3010 e88c30 fff4d0", "04020c 282878 5868dc a0c0ff"),
    "green monitor": ("000602 04381a 10883a 5cdc70 e0ffd8", "080400 583000 c07400 ffc020"),
    "ice": ("02060e 1c3452 54809f a8d0e4 f8ffff", "08040c 540c2c b41444 ff3060"),
    "moss": ("0a0e08 2c3c1c 64783c b0bc74 f4f4cc", "100a06 5c200c bc4410 ff7424"),
    "neon": ("04000e 24105c 3858c0 40d0ec f0ffff", "0c000e 600850 c41088 ff38b8"),
    # The one light palette: ink on a page, so its ramps run from light to dark.
    "paper": ("f2ead8 c4baa4 888074 48444a 100e18", "f2e4d2 eca890 e45444 d4000c"),
    # Blue against yellow, and a neutral main ramp: the two stay apart without any sense of red.
    "red-blind": ("000000 2c3444 64748c a8b8d0 f4f8ff", "080600 604c00 c0a000 ffe400"),
    "sepia": ("0c0602 402814 86603a c8a678 fcf0d8", "100402 581008 b4200c ff3c14"),
    "steel": ("040608 2a323a 66727e aebac4 f8fcff", "0a0402 5c1c04 c04404 ff7410"),
    "violet": ("06020c 30184c 6c48a0 b498dc faf0ff", "040802 305008 70b010 b8ff28"),
}


def gradient(stops, steps):
    colours = np.array([list(bytes.fromhex(stop)) for stop in stops.split()], float)
    places = np.linspace(0, len(colours) - 1, steps)
    return np.stack([np.interp(places, range(len(colours)), channel) for channel in colours.T], axis=1)


def from_ramps(main, accent):
    main = gradient(main, MAIN_STEPS)
    return np.vstack([main, gradient(accent, ACCENT_STEPS), main[-1]])


def default():
    """The engine's own colour table."""
    return np.vstack([PALETTE[:-1], [255, 255, 255]])


def zebura():
    """Black and white stripes that turn every gradient into contour lines. Both ends keep their meaning."""
    colours = default()
    colours[:MAIN_STEPS] = (np.arange(MAIN_STEPS) // STRIPE_WIDTH % 2 * 255)[:, None]
    colours[MAIN_STEPS:-1, 0] = np.where(np.arange(ACCENT_STEPS) // 4 % 2, 255, 72)
    colours[MAIN_STEPS] = 0
    return colours


def main():
    palettes = {name: from_ramps(*ramps) for name, ramps in RAMPS.items()} | {"default": default(), "zebura": zebura()}
    for name, colours in palettes.items():
        save_true_colour(f"graphic/images/palettes/{name}.png", np.rint(colours)[None])
