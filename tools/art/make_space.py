#!/usr/bin/env python3
"""Paints the four tile maps of the space level."""
from space import backdrop, edge_on_galaxy, ring_galaxy, spiral_galaxy
from space.tilemap import save_tilemap

LAYERS = {"bg": backdrop, "galaxy 1": spiral_galaxy, "galaxy 2": ring_galaxy, "galaxy 3": edge_on_galaxy}

if __name__ == "__main__":
    for name, subject in LAYERS.items():
        save_tilemap(f"graphic/images/levels/space/{name}.zip", subject.paint())
