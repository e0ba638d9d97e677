"""A small ray tracer for still lifes of boxes, balls and drums on a floor. Y is up; colours are two-plate inks."""
from dataclasses import dataclass, field
from typing import Callable

import numpy as np

from common import centred_coordinates
from interface.plates import HEIGHT, WIDTH, steel

MISS = 1e4
LIFT = 2e-3
OVERSAMPLING = 2


def unit(vectors):
    return vectors / np.linalg.norm(vectors, axis=-1, keepdims=True)


def dot(a, b):
    return np.einsum("...i,...i", a, b)


def turned(axis, degrees):
    """The matrix of a turn about axis 0, 1 or 2."""
    a, b = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.eye(3)
    matrix[a, a] = matrix[b, b] = np.cos(np.radians(degrees))
    matrix[b, a] = np.sin(np.radians(degrees))
    matrix[a, b] = -matrix[b, a]
    return matrix


# A shape is the meeting of unit balls, each over some of the axes.
BOX = [[0], [1], [2]]
BALL = [[0, 1, 2]]
DRUM = [[0, 1], [2]]


@dataclass
class Solid:
    shape: list
    centre: tuple
    half_size: tuple
    #: An ink, or a function from points in the solid's own units (-1 to 1) to inks.
    ink: object
    mirror: float = 0.0
    glows: bool = False
    turn: np.ndarray = field(default_factory=lambda: np.eye(3))

    def local(self, vectors):
        return vectors @ (self.turn / self.half_size)

    def distance(self, origins, rays):
        origins, rays = self.local(origins - self.centre), self.local(rays)
        enter, leave = -MISS, MISS
        for axes in self.shape:
            origin, ray = origins[:, axes], rays[:, axes]
            a, b = dot(ray, ray) + 1e-18, dot(origin, ray)
            square = b * b - a * (dot(origin, origin) - 1)
            root = np.sqrt(np.maximum(square, 0))
            enter, leave = np.maximum(enter, (-b - root) / a), np.minimum(leave, (-b + root) / a)
        return np.where((enter < leave) & (enter > 0), enter, MISS)

    def surface(self, points):
        """The normals and inks at points on the solid."""
        local = self.local(points - self.centre)
        parts = np.array([local * np.isin(range(3), axes) for axes in self.shape])
        outermost = parts[dot(parts, parts).argmax(0), np.arange(len(points))]
        return unit(outermost / self.half_size @ self.turn.T), self.ink(local) if callable(self.ink) else self.ink


@dataclass
class Scene:
    solids: list
    #: From directions to inks.
    sky: Callable
    sun: tuple
    haze_distance: float
    #: Point lights, as (position, ink).
    lamps: tuple = ()
    ambient: float = 0.14

    def shadowed(self, points, rays, reach=MISS):
        blocked = np.zeros(len(points), bool)
        for solid in self.solids:
            if not solid.glows:
                blocked |= solid.distance(points, rays) < reach
        return blocked

    def lit(self, points, normals, rays, inks, mirror):
        sun = np.broadcast_to(unit(np.array(self.sun)), points.shape)
        sunlit = ~self.shadowed(points, sun)
        light = self.ambient * (1 + 0.5 * normals[:, 1]) + 0.9 * sunlit * dot(normals, sun).clip(0)
        colour = inks * light[:, None] + steel(sunlit * 3 * mirror * dot(normals, unit(sun - rays)).clip(0) ** 160)
        for position, ink in self.lamps:
            reach = np.linalg.norm(position - points, axis=1)
            towards = unit(position - points)
            strength = dot(normals, towards).clip(0) / (1 + reach ** 2) * ~self.shadowed(points, towards, reach)
            colour += np.outer(strength * inks.sum(1), ink)
        return colour

    def trace(self, origins, rays, bounces=2):
        colour = self.sky(rays)
        distances = np.array([solid.distance(origins, rays) for solid in self.solids])
        hit = distances.min(0) < MISS
        nearest, distance, rays = distances.argmin(0)[hit], distances.min(0)[hit], rays[hit]
        points = origins[hit] + rays * distance[:, None]
        normals, inks = np.zeros_like(points), np.zeros((len(points), 2))
        for number, solid in enumerate(self.solids):
            own = nearest == number
            normals[own], inks[own] = solid.surface(points[own])
        mirror, glows = np.array([(solid.mirror, solid.glows) for solid in self.solids], float)[nearest].T

        points += LIFT * normals
        seen = np.where(glows[:, None], inks, self.lit(points, normals, rays, inks, mirror))
        shiny = mirror > 0
        if bounces and shiny.any():
            bounced = rays - 2 * dot(rays, normals)[:, None] * normals
            seen[shiny] += (self.trace(points[shiny], bounced[shiny], bounces - 1) - seen[shiny]) * mirror[shiny, None]
        haze = 1 - np.exp(-(distance / self.haze_distance) ** 2)
        colour[hit] = seen + (self.sky(unit(rays * (1, 0, 1))) - seen) * haze[:, None]
        return colour

    def render(self, eye, target, zoom):
        """The plates of the view from `eye`; at a zoom of 1 it spans 53 degrees from top to bottom."""
        forward = unit(np.subtract(target, eye, dtype=float))
        right = unit(np.cross((0, 1, 0), forward))
        x, y = centred_coordinates(WIDTH * OVERSAMPLING, HEIGHT * OVERSAMPLING)
        rays = unit(forward * zoom * HEIGHT * OVERSAMPLING + np.outer(x, right) - np.outer(y, np.cross(forward, right)))
        bands = [self.trace(np.broadcast_to(np.array(eye, float), band.shape), band) for band in np.split(rays, 48)]
        return np.vstack(bands).clip(0, 1).reshape(HEIGHT, OVERSAMPLING, WIDTH, OVERSAMPLING, 2).mean((1, 3))


def floor(ink_at, mirror):
    """The ground at height 0; `ink_at` takes x and z."""
    reach = 500
    return Solid(BOX, (0, -1, 0), (reach, 1, reach), lambda p: ink_at(p[:, 0] * reach, p[:, 2] * reach), mirror)


def edged(face, edge, width=0.08):
    """The ink of a box whose edges differ from its faces."""
    return lambda points: np.where(np.sort(abs(points))[:, 1:2] > 1 - width, edge, face)
