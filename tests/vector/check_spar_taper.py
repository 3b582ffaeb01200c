"""Tapering spars against an independent model.

Writes a rib set with a top spar whose height tapers from TiefeWurzel to
TiefeRand and a bottom spar that tapers the other way, runs the program's
--export to DXF, reads it back with ezdxf and measures each rib's notches
with shapely: how deep each floor lies below (above) the higher (lower)
of the outline's two walls, against the height worked here from the
station alone, and where the notch begins behind the leading edge.

usage: check_spar_taper.py <velkori> <examples folder> <work folder>
"""
import os
import sys

from exported_cuts import cuts_and_owners, export_dxf

SPAN, CHORD = 500.0, 180.0
STATIONS = [0, 80, 175, 300, 420, 500]
PROFILES = ("NACA2412.KOO", "NACA0009.DAT")
# (side, width, from the leading edge at root and tip, height at root and tip)
SPARS = [("oben", 5.0, 45.0, 40.0, 6.0, 2.5), ("unten", 4.0, 45.0, 40.0, 2.0, 4.0)]
TOLERANCE = 0.02  # mm


def write_set(folder):
    path = os.path.join(folder, "taper.vrs")
    with open(path, "w") as f:
        f.write("[Rippensatz]\n"
                f"Wurzelprofil={PROFILES[0]}\nRandprofil={PROFILES[1]}\n"
                f"Wurzeltiefe={CHORD}\nRandtiefe={CHORD}\nSpannweite={SPAN}\n"
                f"Stationen={' '.join(str(s) for s in STATIONS)}\n")
        for n, (side, width, root, tip, high_root, high_tip) in enumerate(SPARS, 1):
            f.write(f"[Holm{n}]\nSeite={side}\nBreite={width}\nTiefeWurzel={high_root}\n"
                    f"TiefeRand={high_tip}\nAbstandWurzel={root}\nAbstandRand={tip}\n")
    return path


def extent(outline, x):
    """Highest and lowest y of the outline on the vertical line at x."""
    from shapely.geometry import LineString
    _, bottom, _, top = outline.bounds
    hit = outline.intersection(LineString([(x, bottom - 1), (x, top + 1)]))
    _, low, _, high = hit.bounds
    return high, low


def notches(cut, outline):
    """What the cut lacks of the outline: the notches, front to back."""
    # An opening of 0.01 mm takes off the hairline slivers where the outline
    # and the cut, both straight between their points, part by a micrometre.
    missing = outline.difference(cut).buffer(-0.01, join_style=2).buffer(0.01, join_style=2)
    pieces = [g for g in getattr(missing, "geoms", [missing]) if g.area > 0.5]
    return sorted(pieces, key=lambda g: g.bounds[1], reverse=True)  # top one first


def check_rib(s, cut, outline):
    left = outline.bounds[0]
    wrong = []
    pieces = notches(cut, outline)
    if len(pieces) != len(SPARS):
        return [f"station {s}: {len(pieces)} notches, expected {len(SPARS)}"]
    for piece, (side, width, root, tip, high_root, high_tip) in zip(pieces, SPARS):
        t = s / SPAN
        height = high_root + (high_tip - high_root) * t
        front = left + root + (tip - root) * t
        x0, y0, x1, y1 = piece.bounds
        walls = [extent(outline, x) for x in (front, front + width)]
        if side == "oben":
            depth = max(w[0] for w in walls) - y0
        else:
            depth = y1 - min(w[1] for w in walls)
        if abs(depth - height) > TOLERANCE or abs(x0 - front) > TOLERANCE \
                or abs(x1 - x0 - width) > TOLERANCE:
            wrong.append(f"station {s} spar {side}: depth {depth:.4f} (model {height:.4f}), "
                         f"from {x0 - left:.4f} wide {x1 - x0:.4f} "
                         f"(model {front - left:.4f}, {width})")
    return wrong


def main():
    from shapely.geometry import Polygon
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    dxf = export_dxf(program, examples, write_set(work), PROFILES)
    # The ribs are laid out from the top down in their order.
    ribs = sorted(((Polygon(cut), owner[0]) for cut, _, owner in cuts_and_owners(dxf)),
                  key=lambda r: -r[1].bounds[3])
    if len(ribs) != len(STATIONS):
        print(f"{len(ribs)} ribs, expected {len(STATIONS)}")
        sys.exit(1)
    failures = []
    for s, (cut, outline) in zip(STATIONS, ribs):
        failures += check_rib(s, cut, outline)
    for line in failures:
        print(line)
    print(f"{len(ribs)} ribs checked, {len(failures)} notches wrong")
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
