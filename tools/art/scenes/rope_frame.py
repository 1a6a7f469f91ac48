#!/usr/bin/python3
"""Gold rope frame for the interpretation window.

    rope_frame.py OUT.png

writes OUT.png and OUT@2x.png, the same drawing at 1200×1000 that the window
shows on screens at 200 %.

A 600×500 RGBA picture that the interpretation window stretches over its
584×569 picture box (spread/ftolk.ui, Image1): 0.973× across, 1.138× down.
The rope is therefore drawn for the box, not for the file: every pixel of
the file is shaded where it lands on screen, so that on screen the strands
keep their pitch and the band is the same width on all four sides.  In the
file that makes the band 22 px wide at the left and right and 19 px high at
the top and bottom (21.4 and 21.6 px on screen), opaque in the band and
fully transparent inside it.

The rope is modelled as a helix of strands on a cylinder and lit per pixel
at 4× size, then reduced (to 2× for the @2x picture).  On each side the
strand spacing divides the side's length on screen, so the pattern meets the
corner plates the same way at both ends.
"""

import os
import sys

import numpy as np
from PIL import Image

from artlib import smoothstep, to_u8

W, H = 600, 500              # the file
SHOWN_W, SHOWN_H = 584, 569  # the box it is stretched over
BAND_X, BAND_Y = 22, 19      # band in the file: left/right columns, top/bottom rows
SS = 4                       # drawn at 4×, then reduced
STRANDS = 4
STRIPE = 10                  # px between neighbouring strands along the rope (on screen)
BAND = 22                    # the band the proportions below are given for
ROPE_R = 8.4                 # rope radius in a BAND-wide band

SCALE_X, SCALE_Y = SHOWN_W / W, SHOWN_H / H   # screen px per file px

LIGHT = np.array([-0.45, -0.70, 0.80])
LIGHT = LIGHT / np.linalg.norm(LIGHT)
HALF = LIGHT + np.array([0.0, 0.0, 1.0])
HALF = HALF / np.linalg.norm(HALF)

GOLD = np.array([0.98, 0.76, 0.30])
GOLD_DEEP = np.array([0.42, 0.25, 0.06])
SHINE = np.array([1.00, 0.97, 0.84])


def shade(nx, ny, nz, ao=1.0, gloss=36.0):
    """Polished gold: warm diffuse, a tight highlight and a broad sheen."""
    ndl = np.clip(nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2], 0, 1)
    ndh = np.clip(nx * HALF[0] + ny * HALF[1] + nz * HALF[2], 0, 1)
    # A faint cool bounce from below keeps the shadow side from going flat.
    bounce = np.clip(ny * 0.8 + nz * 0.2, 0, 1) * 0.10
    diff = 0.10 + 0.90 * ndl
    col = (GOLD_DEEP * (1 - diff[..., None]) + GOLD * diff[..., None])
    col = col * (0.55 + 0.45 * diff[..., None])
    col = col + bounce[..., None] * np.array([0.55, 0.45, 0.35])
    specular = ndh ** gloss * 0.95 + ndh ** 6 * 0.22
    col = col * np.asarray(ao)[..., None] + (specular * np.asarray(ao))[..., None] * SHINE
    return col


def rope_strip(u, v, t, b, half, stripe):
    """Colour of one straight run of rope, in screen pixels.

    u: distance along the rope, v: signed distance from its axis (positive
    towards the outer edge); t, b: 2-D image directions of u and v; half:
    half the band's width; stripe: strand spacing along the rope.
    """
    k_band = half / (BAND / 2)           # this run's band against the nominal one
    R = ROPE_R * k_band
    P = stripe * STRANDS                 # length of one full twist
    col = np.zeros(u.shape + (3,))

    # --- the rope itself ---
    inside = np.abs(v) < R
    sv = np.clip(v / R, -1, 1)
    theta = np.arcsin(sv)
    cth = np.cos(theta)
    # Cylinder normal and the tangent around it, in image space (x, y, z).
    ncx, ncy, ncz = b[0] * sv, b[1] * sv, cth
    etx, ety, etz = b[0] * cth, b[1] * cth, -sv
    k = 2 * np.pi * R / P
    norm = np.sqrt(1 + k * k)
    bsx, bsy, bsz = (-k * t[0] + etx) / norm, (-k * t[1] + ety) / norm, etz / norm
    phase = STRANDS * (theta / (2 * np.pi) - u / P)
    w = phase - np.floor(phase)
    sc = 2 * w - 1                       # across one strand, -1 … 1
    bulge = np.sqrt(np.clip(1 - 0.92 * sc * sc, 0, 1))
    tilt = 0.95 * sc
    nx, ny, nz = ncx * bulge + bsx * tilt, ncy * bulge + bsy * tilt, ncz * bulge + bsz * tilt
    ln = np.sqrt(nx * nx + ny * ny + nz * nz) + 1e-9
    nx, ny, nz = nx / ln, ny / ln, nz / ln
    groove = smoothstep(0.0, 0.16, np.minimum(w, 1 - w))
    edge = smoothstep(0.0, 0.55, cth)
    ao = (0.30 + 0.70 * groove) * (0.35 + 0.65 * edge)
    # Fine fibres along each strand.
    fibre = 0.93 + 0.07 * np.sin(2 * np.pi * (theta * 3.2 + u * 2.2 + phase * 9.0))
    rope = shade(nx, ny, nz, ao * fibre, gloss=30.0)

    # --- thin beaded moldings on both sides, with a dark groove at the rope ---
    av = np.abs(v)
    bead_w = (half - R) * 0.8
    bead_c = half - bead_w / 2
    m = np.clip((av - bead_c) / (bead_w / 2), -1, 1)
    side = np.sign(v)
    mz = np.sqrt(np.clip(1 - m * m, 0, 1))
    mnx, mny = b[0] * side * m, b[1] * side * m
    rim = shade(mnx, mny, mz, 0.55 + 0.45 * mz, gloss=40.0)
    groove = smoothstep(R, R + 0.6, av) * smoothstep(half - bead_w - 0.1, half - bead_w + 0.5, av)
    rim = rim * (0.25 + 0.75 * groove)[..., None]

    col[:] = rim
    col[inside] = rope[inside]
    return col


def corner_plate(x, y, hx, hy, step_x, step_y):
    """Plate with a domed eight-petal rosette, in screen pixels: x, y from its
    centre, hx, hy its half width and height, step_x, step_y the sample
    spacing (for the slopes)."""
    k = (hx + hy) / BAND                 # the plate against the nominal 22 px one
    r = np.hypot(x, y)
    phi = np.arctan2(y, x)
    d_edge = np.minimum(hx - np.abs(x), hy - np.abs(y))
    # Raised square rim with a bevel on both sides, recessed field inside.
    rim_w = 2.2 * k
    rim = np.clip(d_edge / (0.8 * k), 0, 1) * np.clip((rim_w - d_edge) / (0.8 * k) + 1, 0, 1)
    h = rim * 2.0 * k
    field = d_edge > rim_w
    # Rosette: eight rounded petals around a domed boss.
    petal_len = 8.2 * k
    petal_r = petal_len * (0.55 + 0.45 * np.abs(np.cos(4 * phi)) ** 0.7)
    pet = np.sqrt(np.clip(1 - (r / petal_r) ** 2, 0, 1))
    h = np.where(field, np.maximum(h, pet * 2.6 * k), h)
    boss = np.sqrt(np.clip(1 - (r / (3.0 * k)) ** 2, 0, 1))
    h = np.maximum(h, (1.6 + 1.8 * boss) * k * (r < 3.0 * k))
    gy, gx = np.gradient(h, step_y, step_x)
    nx, ny, nz = -gx, -gy, np.full_like(h, 0.8)
    ln = np.sqrt(nx * nx + ny * ny + nz * nz)
    nx, ny, nz = nx / ln, ny / ln, nz / ln
    # The recessed field sits in shadow, the raised parts catch the light.
    ao = 0.42 + 0.58 * np.clip(h / (2.0 * k), 0, 1)
    return shade(nx, ny, nz, ao, gloss=44.0)


def strand_spacing(length):
    """The spacing nearest STRIPE that divides a side's length on screen."""
    return length / max(1, round(length / STRIPE))


def samples():
    """The frame drawn at SS× the file's size, as an RGBA picture."""
    s = SS
    w, h = W * s, H * s
    bx, by = BAND_X * s, BAND_Y * s                 # band in file samples
    # Centre of every sample, on screen.
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float64) + 0.5
    X, Y = xs / s * SCALE_X, ys / s * SCALE_Y
    half_x, half_y = BAND_X * SCALE_X / 2, BAND_Y * SCALE_Y / 2   # on screen
    stripe_x, stripe_y = strand_spacing(SHOWN_W), strand_spacing(SHOWN_H)
    col = np.zeros((h, w, 3))
    alpha = np.zeros((h, w))

    # Each run goes clockwise with v pointing outwards, so the twist keeps
    # its hand all the way round; u starts at each run's first corner.
    runs = [
        (ys < by, X, half_y - Y, (1, 0), (0, -1), half_y, stripe_x),
        (xs >= w - bx, Y, X - (SHOWN_W - half_x), (0, 1), (1, 0), half_x, stripe_y),
        (ys >= h - by, SHOWN_W - X, Y - (SHOWN_H - half_y), (-1, 0), (0, 1), half_y, stripe_x),
        (xs < bx, SHOWN_H - Y, half_x - X, (0, -1), (-1, 0), half_x, stripe_y),
    ]
    for mask, u, v, t, b, half, stripe in runs:
        col[mask] = rope_strip(u[mask], v[mask], t, b, half, stripe)
        alpha[mask] = 1.0

    for right, bottom in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x0, y0 = (w - bx) * right, (h - by) * bottom
        cx = SHOWN_W - half_x if right else half_x
        cy = SHOWN_H - half_y if bottom else half_y
        sub_x = X[y0:y0 + by, x0:x0 + bx] - cx
        sub_y = Y[y0:y0 + by, x0:x0 + bx] - cy
        col[y0:y0 + by, x0:x0 + bx] = corner_plate(sub_x, sub_y, half_x, half_y,
                                                   SCALE_X / s, SCALE_Y / s)

    rgba = np.dstack([np.clip(col, 0, 1), alpha])
    return Image.fromarray(to_u8(rgba), "RGBA")


def reduce(drawn, k=1):
    """The drawing at k× the file's size (k = 1 or 2)."""
    w, h = W * k, H * k
    img = drawn.resize((w, h), Image.BOX)
    # The band edges fall on whole pixels, so reduction keeps alpha exact;
    # make sure of it anyway.
    a = np.array(img)
    inner = np.zeros((h, w), bool)
    inner[BAND_Y * k:h - BAND_Y * k, BAND_X * k:w - BAND_X * k] = True
    a[..., 3] = np.where(inner, 0, 255)
    a[inner, :3] = 0
    return Image.fromarray(a, "RGBA")


def main():
    out = sys.argv[1]
    drawn = samples()
    reduce(drawn).save(out, optimize=True)
    stem, ext = os.path.splitext(out)
    reduce(drawn, 2).save(stem + "@2x" + ext, optimize=True)


if __name__ == "__main__":
    main()
