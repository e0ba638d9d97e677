#!/usr/bin/env python3
"""Draws what the window and the menus show. Give the names of subjects to redraw only those."""
import argparse
import importlib

SUBJECTS = ["palettes", "logos", "icons", "gamma_card", "glass_ball", "pattern_pieces", "palette_samples",
            "loading_avenue", "loading_eye", "loading_rings", "loading_skyline", "loading_truck", "microfonts",
            "source_page", "drawing_card"]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("subjects", nargs="*", metavar="subject", help=", ".join(SUBJECTS))
    for subject in parser.parse_args().subjects or SUBJECTS:
        if subject not in SUBJECTS:
            parser.error(f"unknown subject: {subject}")
        importlib.import_module(f"interface.{subject}").main()


if __name__ == "__main__":
    main()
