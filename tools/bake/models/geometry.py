"""Faces and what can be done to them: moving, clipping, smoothing, projecting."""

import collections
import dataclasses
import math

import numpy as np

EPSILON = 1e-6
POSITION, NORMAL, UV = slice(0, 3), slice(3, 6), slice(6, 8)


@dataclasses.dataclass(frozen=True)
class Face:
    """A flat convex polygon. The cross product of its edges, in order, points outward."""

    corners: np.ndarray  # One row a corner: POSITION, NORMAL, UV.
    color: tuple | None = None
    material: str | None = None
    piece: str | None = None

    @property
    def points(self):
        return self.corners[:, POSITION]

    def but(self, **changes):
        return dataclasses.replace(self, **changes)

    def having(self, columns, values):
        corners = self.corners.copy()
        corners[:, columns] = values
        return self.but(corners=corners)

    def flipped(self):
        return self.but(corners=self.corners[::-1]).having(NORMAL, -self.corners[::-1, NORMAL])


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def area_vector(points):
    """The polygon's normal, as long as its area is large."""
    products = points.T @ np.concatenate([points[1:], points[:1]])
    skew = products - products.T
    return np.array([skew[1, 2], skew[2, 0], skew[0, 1]]) / 2


def convex_parts(points):
    """Index lists of convex polygons that make up a flat one, by clipping ears."""
    normal = area_vector(points)

    def turn(a, b, c):
        return area_vector(points[[a, b, c]]) @ normal

    ring = list(range(len(points)))
    parts = []
    while len(ring) > 3:
        corners = [(ring[i - 2], ring[i - 1], ring[i]) for i in range(len(ring))]
        if all(turn(*corner) > -1e-12 for corner in corners):
            break
        for a, b, c in corners:
            others = (p for p in ring if p not in (a, b, c))
            if turn(a, b, c) > 0 and all(min(turn(a, b, p), turn(b, c, p), turn(c, a, p)) < -1e-14 for p in others):
                parts.append([a, b, c])
                ring.remove(b)
                break
        else:
            break
    return parts + [ring]


def polygon(points, uvs=None, color=None):
    """The faces of any polygon. A twisted quad is split but keeps one normal, so it reads as one facet."""
    points = np.asarray(points, float)
    uvs = np.zeros((len(points), 2)) if uvs is None else np.asarray(uvs, float)
    distinct = np.abs(points - np.roll(points, 1, axis=0)).max(axis=1) > EPSILON
    points, uvs = points[distinct], uvs[distinct]
    if len(points) < 3 or np.linalg.norm(area_vector(points)) < 1e-9:
        return []
    normal = unit(area_vector(points))
    corners = np.hstack([points, np.tile(normal, (len(points), 1)), uvs])
    if len(points) == 4 and np.ptp(points @ normal) > 5e-4:
        # The shorter diagonal does not depend on the winding, so mirrored halves match.
        first_is_shorter = np.linalg.norm(points[0] - points[2]) < np.linalg.norm(points[1] - points[3])
        parts = [[0, 1, 2], [0, 2, 3]] if first_is_shorter else [[1, 2, 3], [1, 3, 0]]
    else:
        parts = convex_parts(points)
    return [Face(corners[part], color) for part in parts]


def skin(rings, caps=True, colors=None):
    """Joins rings of equally many points into a solid that faces outward. `colors` has one entry a band."""
    rings = np.asarray(rings, float)
    count, sides = rings.shape[:2]
    colors = colors or [None]
    faces = []
    for row in range(count - 1):
        for side in range(sides):
            grid = [(row, side), (row, side + 1), (row + 1, side + 1), (row + 1, side)]
            uvs = [(s / sides, r / (count - 1)) for r, s in grid]
            faces += polygon([rings[r, s % sides] for r, s in grid], uvs, colors[row % len(colors)])
    lids = []
    if not np.allclose(rings[0], rings[-1]):
        lids = polygon(rings[0, ::-1], color=colors[0]) + polygon(rings[-1], color=colors[(count - 2) % len(colors)])
    volume = sum(area_vector(face.points) @ face.points[0] for face in faces + lids)
    faces += lids if caps else []
    return faces if volume >= 0 else [face.flipped() for face in faces]


def rotation(degrees):
    """The matrix of Euler angles applied in the game's order: z, x, y."""
    (sx, sy, sz), (cx, cy, cz) = np.sin(np.radians(degrees)), np.cos(np.radians(degrees))
    about_x = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    about_y = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    about_z = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return about_y @ about_x @ about_z


def pose(at=(0, 0, 0), degrees=(0, 0, 0), scale=1):
    matrix = np.eye(4)
    matrix[:3, :3] = rotation(degrees) * scale
    matrix[:3, 3] = at
    return matrix


def transformed(faces, matrix):
    if np.array_equal(matrix, np.eye(4)):
        return faces
    linear = matrix[:3, :3]
    inverse = np.linalg.inv(linear)
    order = 1 if np.linalg.det(linear) > 0 else -1
    moved = []
    for face in faces:
        corners = face.corners[::order].copy()
        corners[:, POSITION] = corners[:, POSITION] @ linear.T + matrix[:3, 3]
        corners[:, NORMAL] = unit(corners[:, NORMAL] @ inverse)
        moved.append(face.but(corners=corners))
    return moved


def _behind(face, normal, offset):
    """The part of a face where normal . p <= offset, or None."""
    distances = face.points @ normal - offset
    if distances.max() <= EPSILON:
        return face
    if distances.min() >= -EPSILON:
        return None
    kept = []
    for i, distance in enumerate(distances):
        before = distances[i - 1]
        if min(before, distance) < -EPSILON and max(before, distance) > EPSILON:
            kept.append(face.corners[i - 1] + (face.corners[i] - face.corners[i - 1]) * before / (before - distance))
        if distance <= EPSILON:
            kept.append(face.corners[i])
    return face.but(corners=np.array(kept))


def inside(faces, planes):
    """What lies in the convex region behind all the (normal, offset) planes."""
    for plane in planes:
        faces = [part for face in faces if (part := _behind(face, *plane))]
    return faces


def outside(faces, planes):
    """What is left when a convex region is taken away. Untouched faces stay whole."""
    left = []
    for face in faces:
        if not inside([face], planes):
            left.append(face)
            continue
        for normal, offset in planes:
            if (face.points @ normal - offset).max() > EPSILON:
                left.append(_behind(face, -normal, -offset))
                face = _behind(face, normal, offset)
    return left


def box_planes(low, high):
    low, high = np.minimum(low, high), np.maximum(low, high)
    return [plane for axis in np.eye(3) for plane in ((axis, axis @ high), (-axis, -axis @ low))]


def prism_planes(points):
    """The side planes of the endless prism through a flat convex polygon."""
    normals = unit(np.cross(np.roll(points, -1, axis=0) - points, area_vector(points)))
    return [(normal, normal @ point) for normal, point in zip(normals, points)]


def project(outline, surface, toward, lift, thickness):
    """Prints a convex outline on the faces that look `toward` it, raised or sunk by `thickness`."""
    planes = prism_planes(outline)
    facing = [face for face in surface if unit(area_vector(face.points)) @ toward > 0.12]
    printed = []
    for face in inside(facing, planes):
        # Lifting along the projection keeps neighbours joined; steep faces still clear the surface.
        top = face.points + toward * (lift + thickness)
        printed.append(Face(face.corners).having(POSITION, top))
        for i in range(len(top) if thickness else 0):
            a, b = face.points[i - 1], face.points[i]
            if any(abs(n @ a - d) < 1e-5 and abs(n @ b - d) < 1e-5 for n, d in planes):
                printed += polygon([a, b, top[i], top[i - 1]])
    return printed


def smoothed(faces, degrees):
    """Shares normals across edges that bend by less than `degrees`."""
    meeting = collections.defaultdict(list)
    for face in faces:
        for corner in face.corners:
            meeting[tuple(corner[POSITION].round(4))].append(corner[NORMAL])
    limit = math.cos(math.radians(degrees))

    def shared(corner):
        normals = np.unique(np.round(meeting[tuple(corner[POSITION].round(4))], 5), axis=0)
        return unit(normals[normals @ corner[NORMAL] > limit].sum(axis=0))

    return [face.having(NORMAL, [shared(corner) for corner in face.corners]) for face in faces]
