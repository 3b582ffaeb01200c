"""A wing of three panels against an independent model.

Writes a polyhedral wing ([Rippensatz] and [Feld2], [Feld3]) with a spar
placed by Abstaende and tapering in height, runs the program's --export to
DXF, reads it back with ezdxf and checks each rib with shapely: its chord,
its height (a break rib standing in the plane halving the dihedral is
1/cos(VForm/2) higher than the profile file's thickness gives, one kept
square is not), where the spar notch begins behind the leading edge and how
deep it is, all worked here from the panels' keys and the profile file.

usage: check_panels.py <velkori> <examples folder> <work folder>
"""
import math
import os
import sys

from check_spar_taper import extent, notches
from exported_cuts import cuts_and_owners, export_dxf

PROFILE = "NACA0009.DAT"
TOLERANCE = 0.02  # mm
# (span, tip chord, sweep, dihedral, square break rib, stations within)
PANELS = [(300.0, 190.0, 6.0, 0.0, False, [0, 150, 300]),
          (250.0, 160.0, 10.0, 6.0, False, [0, 125, 250]),
          (150.0, 110.0, 12.0, 10.0, True, [0, 75, 150])]
ROOT = 200.0
PLACES = [40.0, 36.0, 30.0, 22.0]  # spar behind the leading edge: root, breaks, tip
WIDTH, HIGH_ROOT, HIGH_TIP = 5.0, 7.0, 3.0


def write_set(folder):
    path = os.path.join(folder, "panels.vrs")
    span, tip, sweep, _, _, stations = PANELS[0]
    text = ("[Rippensatz]\n"
            f"Wurzelprofil={PROFILE}\nWurzeltiefe={ROOT}\nRandtiefe={tip}\nSpannweite={span}\n"
            f"Stationen={' '.join(str(s) for s in stations)}\nPfeilung={sweep}\n")
    for n, (span, tip, sweep, dihedral, square, stations) in enumerate(PANELS[1:], 2):
        text += (f"[Feld{n}]\nSpannweite={span}\nRandtiefe={tip}\nPfeilung={sweep}\n"
                 f"VForm={dihedral}\nStationen={' '.join(str(s) for s in stations)}\n"
                 + ("Knickrippe=senkrecht\n" if square else ""))
    text += (f"[Holm1]\nSeite=oben\nBreite={WIDTH}\nTiefeWurzel={HIGH_ROOT}\n"
             f"TiefeRand={HIGH_TIP}\nAbstaende={' '.join(str(p) for p in PLACES)}\n")
    with open(path, "w") as f:
        f.write(text)
    return path


def thickness(examples):
    """The profile's height over its chord, from the file's own points."""
    with open(os.path.join(examples, PROFILE)) as f:
        points = [tuple(map(float, line.split())) for line in f.readlines()[1:] if line.strip()]
    return max(p[1] for p in points) - min(p[1] for p in points)


def model():
    """Each rib: station, chord, leading edge, stretch, spar place, spar height."""
    ribs, start, lead, chord = [], 0.0, 0.0, ROOT
    breaks = [(0.0, 0.0)]
    for span, tip, sweep, dihedral, square, stations in PANELS:
        for i, s in enumerate(stations):
            if i == 0 and start > 0:
                ribs[-1]["stretch"] = 1 if square else 1 / math.cos(math.radians(dihedral / 2))
                continue
            ribs.append({"station": start + s, "chord": chord + (tip - chord) * s / span,
                         "lead": lead + sweep * s / span, "stretch": 1.0})
        start, lead, chord = start + span, lead + sweep, tip
        breaks.append((start, lead))
    for rib in ribs:
        s = rib["station"]
        k = next(i for i in range(1, len(breaks)) if s <= breaks[i][0] + 1e-9)
        (s0, l0), (s1, l1) = breaks[k - 1], breaks[k]
        line = l0 + PLACES[k - 1] + (l1 + PLACES[k] - l0 - PLACES[k - 1]) * (s - s0) / (s1 - s0)
        rib["spar"] = line - rib["lead"]
        rib["high"] = HIGH_ROOT + (HIGH_TIP - HIGH_ROOT) * s / start
    return ribs


def main():
    from shapely.geometry import Polygon
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    dxf = export_dxf(program, examples, write_set(work), [PROFILE])
    ribs = sorted(((Polygon(cut), owner[0]) for cut, _, owner in cuts_and_owners(dxf)),
                  key=lambda r: -r[1].bounds[3])
    expected = model()
    if len(ribs) != len(expected):
        print(f"{len(ribs)} ribs, expected {len(expected)}")
        sys.exit(1)
    ratio = thickness(examples)
    failures = 0
    for want, (cut, outline) in zip(expected, ribs):
        left, bottom, right, top = outline.bounds
        pieces = notches(cut, outline)
        if len(pieces) != 1:
            print(f"station {want['station']}: {len(pieces)} notches")
            failures += 1
            continue
        x0, y0, _, _ = pieces[0].bounds
        depth = max(extent(outline, x)[0] for x in (x0, x0 + WIDTH)) - y0
        got = {"chord": right - left, "height": top - bottom, "spar": x0 - left, "high": depth}
        model_ = {"chord": want["chord"], "height": ratio * want["chord"] * want["stretch"],
                  "spar": want["spar"], "high": want["high"]}
        wrong = {k: (got[k], model_[k]) for k in got if abs(got[k] - model_[k]) > TOLERANCE}
        if wrong:
            print(f"station {want['station']}: " +
                  ", ".join(f"{k} {g:.4f} (model {m:.4f})" for k, (g, m) in wrong.items()))
            failures += 1
    print(f"{len(ribs)} ribs checked, {failures} wrong")
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
