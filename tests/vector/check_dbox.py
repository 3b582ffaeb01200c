"""Cut contours of ribs planked on stretches with cap strips elsewhere,
against an independent model.

For several airfoils and washouts, writes rib sets with a D-box to behind a
spar, sheeting at the trailing edge and cap strips between (and planking
below to a percentage), runs the program's --export to DXF, reads it back
with ezdxf and builds each rib's expected cut contour with shapely from the
outline on "Linien": the outline less, along each side, a band of each
stretch's thickness, cut square to the rib's chord line at a percentage and
upright (the board's vertical) at a spar's wall. The spar notch is left out
of the comparison (its walls and floor are another test's).

usage: check_dbox.py <velkori> <examples folder> <work folder>
"""
import itertools
import math
import os
import sys

from exported_cuts import cuts_and_owners, export_dxf
from shapely.geometry import LineString, Point, Polygon, box
from shapely.affinity import rotate

ROOT, TIP = 220.0, 160.0
SPAR_FRONT, SPAR_WIDTH = 55.0, 6.0  # [Holm1] at the root and tip alike
PLANK_TOP, PLANK_BOTTOM, CAP_TOP, CAP_BOTTOM = 1.5, 1.0, 2.0, 1.5
TOP = [("front", 0), ("spar", 1), ("pct", 85), ("pct", 100)]  # 0-Holm1 85-100
BOTTOM = [("pct", 0), ("pct", 30)]                               # 0-30
WASHOUTS = [0, 3, -2]
PROFILES = [("NACA2412.KOO", "NACA0009.DAT"), ("NACA4415.DAT", "NACA6409.DAT")]
TOLERANCE = 0.01  # mm
FAR = 5000.0


def write_set(folder, name, root, tip, washout):
    path = os.path.join(folder, name + ".vrs")
    with open(path, "w") as f:
        f.write("[Rippensatz]\n"
                f"Wurzelprofil={root}\nRandprofil={tip}\n"
                f"Wurzeltiefe={ROOT}\nRandtiefe={TIP}\nSpannweite=500\nRippen=3\n"
                f"Schraenkung={washout}\nDrehpunkt=30\n"
                f"BeplankungOben={PLANK_TOP}\nBeplankungUnten={PLANK_BOTTOM}\n"
                "BeplanktOben=0-Holm1 85-100\nBeplanktUnten=0-30\n"
                f"AufleimerOben={CAP_TOP}\nAufleimerUnten={CAP_BOTTOM}\n"
                f"[Holm1]\nSeite=oben\nBreite={SPAR_WIDTH}\nTiefe=3\n"
                f"AbstandWurzel={SPAR_FRONT}\n")
    return path


def behind_square(le, te, fraction):
    """The half plane behind the line square to the chord at fraction."""
    angle = math.degrees(math.atan2(te[1] - le[1], te[0] - le[0]))
    chord = math.dist(le, te)
    half = box(0, -FAR, FAR, FAR)
    half = rotate(half, angle, origin=(0, 0))
    x = le[0] + fraction * (te[0] - le[0])
    y = le[1] + fraction * (te[1] - le[1])
    return Polygon([(px + x, py + y) for px, py in half.exterior.coords]), chord


def behind_upright(x):
    return box(x, -FAR, x + FAR, FAR)


def model(outline):
    ring = outline[:-1] if outline[0] == outline[-1] else outline
    te = ring[0]
    le_index = max(range(len(ring)), key=lambda i: math.dist(ring[i], te))
    le = ring[le_index]
    upper = ring[:le_index + 1]
    lower = ring[le_index:] + [ring[0]]
    chord = math.dist(le, te)
    # The spar moves along the chord with the taper: here it stays put.
    front = le[0] + SPAR_FRONT
    back = front + SPAR_WIDTH
    whole = box(-FAR, -FAR, FAR, FAR)

    def sq(pct):
        return behind_square(le, te, pct / 100)[0]

    region = Polygon(ring)
    top_bands = [(whole.difference(behind_upright(back)), PLANK_TOP),
                 (behind_upright(back).difference(sq(85)), CAP_TOP),
                 (sq(85), PLANK_TOP)]
    bottom_bands = [(whole.difference(sq(30)), PLANK_BOTTOM), (sq(30), CAP_BOTTOM)]
    for surface, bands in ((upper, top_bands), (lower, bottom_bands)):
        for slab, thickness in bands:
            region = region.difference(LineString(surface).buffer(thickness, 64).intersection(slab))
    # Two slabs meeting on one line leave hairline spikes in the model
    # (floating point); an opening of a micrometre takes them off.
    region = region.buffer(-1e-6, 4).buffer(1e-6, 4)
    return region, front, back, chord


def main():
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = checked = 0
    for (root, tip), washout in itertools.product(PROFILES, WASHOUTS):
        name = f"{root[:8]}-{washout}"
        vrs = write_set(work, name, root, tip, washout)
        dxf = export_dxf(program, examples, vrs, (root, tip))
        for cut, ring, owner in cuts_and_owners(dxf):
            if not ring.is_simple or len(owner) != 1:
                print(f"{name}: cut contour not simple ({ring.is_simple}) or in {len(owner)} "
                      "outlines")
                failures += 1
                continue
            expected, front, back, _ = model(list(owner[0].exterior.coords))
            if expected.geom_type != "Polygon":
                print(f"{name}: the model falls apart")
                failures += 1
                continue
            checked += 1

            def off_notch(p):
                return not (front - 0.05 <= p[0] <= back + 0.05)
            away = max(expected.exterior.distance(Point(p)) for p in cut if off_notch(p))
            back_ = max(ring.distance(Point(p)) for p in expected.exterior.coords if off_notch(p))
            if max(away, back_) > TOLERANCE:
                print(f"{name}: cut contour {away:.4f} / {back_:.4f} mm from the model")
                failures += 1
    print(f"{checked} cut contours checked, {failures} wrong")
    if checked == 0 or failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
