"""Ribs of elliptical and tabled planforms against an independent model.

Writes rib sets with an elliptical planform (with several straight lines)
and with a table of chords and leading-edge offsets, each with a spar that
runs straight in the top view, runs the program's --export to DXF, reads it
back with ezdxf and checks each rib: its chord (the outline's length along
x, no washout) and where its spar notch begins behind its leading edge,
both computed here from the planform's own definition.

usage: check_planform.py <velkori> <examples folder> <work folder>
"""
import math
import os
import sys

from exported_cuts import cuts_and_owners, export_dxf

SPAN, ROOT, TIP, SWEEP = 600.0, 200.0, 120.0, 12.0
SPAR_ROOT, SPAR_TIP, SPAR_WIDTH = 55.0, 30.0, 5.0
STATIONS = [0, 90, 200, 330, 450, 540, 600]
PROFILES = ("NACA2412.KOO", "NACA0009.DAT")
TOLERANCE = 0.02  # mm
TABLE = [(0, 200), (150, 195), (300, 180), (450, 150), (600, 120)]
NOSE = [(0, 0), (300, 4), (600, 25)]


def between(table, s):
    for (s0, v0), (s1, v1) in zip(table, table[1:]):
        if s0 <= s <= s1:
            return v0 + (v1 - v0) * (s - s0) / (s1 - s0)
    raise ValueError(s)


def ellipse(line):
    """Chord and leading edge of an elliptical panel keeping `line` % straight."""
    reach = SPAN / math.sqrt(1 - (TIP / ROOT) ** 2)
    p = line / 100

    def at(s):
        chord = ROOT * math.sqrt(1 - (s / reach) ** 2)
        straight = p * ROOT + (SWEEP + p * TIP - p * ROOT) * s / SPAN
        return chord, straight - p * chord
    return at


def table(s):
    return between(TABLE, s), between(NOSE, s)


def pairs(values):
    return " ".join(f"{s}:{v}" for s, v in values)


CASES = {
    "ellipse-0": ("Grundriss=elliptisch\nGeradeLinie=0\n", ellipse(0)),
    "ellipse-25": ("Grundriss=elliptisch\nGeradeLinie=25\n", ellipse(25)),
    "ellipse-100": ("Grundriss=elliptisch\nGeradeLinie=100\n", ellipse(100)),
    "tabelle": (f"Grundriss=tabelle\nTiefen={pairs(TABLE)}\nNasenlinie={pairs(NOSE)}\n", table),
}


def write_set(folder, name, keys):
    path = os.path.join(folder, name + ".vrs")
    with open(path, "w") as f:
        f.write("[Rippensatz]\n"
                f"Wurzelprofil={PROFILES[0]}\nRandprofil={PROFILES[1]}\n"
                f"Wurzeltiefe={ROOT}\nRandtiefe={TIP}\nSpannweite={SPAN}\n"
                f"Stationen={' '.join(str(s) for s in STATIONS)}\nPfeilung={SWEEP}\n"
                + keys +
                f"[Holm1]\nSeite=oben\nBreite={SPAR_WIDTH}\nTiefe=3\n"
                f"AbstandWurzel={SPAR_ROOT}\nAbstandRand={SPAR_TIP}\n")
    return path


def notch_front(cut, outline):
    """The notch's front wall: the left end of what the cut lacks of the outline."""
    # An opening of 0.01 mm takes off the hairline slivers where the outline
    # and the cut, both straight between their points, part by a micrometre.
    missing = outline.difference(cut).buffer(-0.01, join_style=2).buffer(0.01, join_style=2)
    pieces = getattr(missing, "geoms", [missing])
    return min(max(pieces, key=lambda g: g.area).exterior.coords, key=lambda p: p[0])[0]


def main():
    from shapely.geometry import Polygon
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = checked = 0
    for name, (keys, shape) in CASES.items():
        dxf = export_dxf(program, examples, write_set(work, name, keys), PROFILES)
        # The ribs are laid out from the top down in their order.
        ribs = sorted(((Polygon(cut), owner[0]) for cut, _, owner in cuts_and_owners(dxf)),
                      key=lambda r: -r[1].bounds[3])
        if len(ribs) != len(STATIONS):
            print(f"{name}: {len(ribs)} ribs, expected {len(STATIONS)}")
            failures += 1
            continue
        for s, (cut, outline) in zip(STATIONS, ribs):
            chord, leading = shape(s)
            spar = SPAR_ROOT + (SWEEP + SPAR_TIP - SPAR_ROOT) * s / SPAN - leading
            left, _, right, _ = outline.bounds
            got_spar = notch_front(cut, outline) - left
            checked += 1
            if abs(right - left - chord) > TOLERANCE or abs(got_spar - spar) > TOLERANCE:
                print(f"{name} station {s}: chord {right - left:.4f} (model {chord:.4f}), "
                      f"spar {got_spar:.4f} behind the leading edge (model {spar:.4f})")
                failures += 1
    print(f"{checked} ribs checked, {failures} wrong")
    if checked == 0 or failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
