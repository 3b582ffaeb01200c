"""Cut contours of planked ribs against an independent model.

For many planking pairs, washouts and airfoils, runs the program's --export
to DXF, reads the file back with ezdxf and checks every rib's cut contour
with shapely: a simple ring, and no farther than 0.01 mm from the region of
the outline that lies at least each side's planking from that side.

usage: check_cut_contours.py <velkori> <examples folder> <work folder>
"""
import itertools
import os
import sys

from exported_cuts import cuts_and_owners, export_dxf
from shapely.geometry import LineString, Point, Polygon

PAIRS = [(2, 1), (1.5, 1.2), (1, 2), (0, 1.5), (1.5, 0), (3, 0.5), (0.6, 3)]
WASHOUTS = [0, 3, -2]
PROFILES = [("NACA2412.KOO", "NACA0009.DAT"), ("NACA4415.DAT", "NACA6409.DAT"),
            ("NACA6409.DAT", "naca0012.koo")]
TOLERANCE = 0.01  # mm: Clipper's arcs and the 0.1 µm of the file


def write_set(folder, name, root, tip, top, bottom, washout):
    path = os.path.join(folder, name + ".vrs")
    with open(path, "w") as f:
        f.write("[Rippensatz]\n"
                f"Wurzelprofil={root}\nRandprofil={tip}\n"
                "Wurzeltiefe=220\nRandtiefe=160\nSpannweite=500\nRippen=4\n"
                f"Schraenkung={washout}\nDrehpunkt=30\n"
                f"BeplankungOben={top}\nBeplankungUnten={bottom}\n")
    return path


def expected_cut(outline, top, bottom):
    """The outline less a band of each side's planking along that side.

    The outline starts at the trailing edge over the upper surface; its
    leading edge is the point farthest from the trailing edge."""
    ring = outline[:-1] if outline[0] == outline[-1] else outline
    te = ring[0]
    le = max(range(len(ring)), key=lambda i: (ring[i][0] - te[0])**2 + (ring[i][1] - te[1])**2)
    upper = ring[:le + 1]
    lower = ring[le:] + [ring[0]]
    region = Polygon(ring)
    for surface, thickness in ((upper, top), (lower, bottom)):
        if thickness > 0:
            region = region.difference(LineString(surface).buffer(thickness, 64))
    return region


def main():
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = 0
    checked = 0
    for (root, tip), (top, bottom), washout in itertools.product(PROFILES, PAIRS, WASHOUTS):
        name = f"{root[:8]}-{top}-{bottom}-{washout}"
        vrs = write_set(work, name, root, tip, top, bottom, washout)
        dxf = export_dxf(program, examples, vrs, (root, tip))
        for cut, ring, owner in cuts_and_owners(dxf):
            checked += 1
            if not ring.is_simple or len(owner) != 1:
                print(f"{name}: cut contour not simple or not in one outline")
                failures += 1
                continue
            model = expected_cut(list(owner[0].exterior.coords), top, bottom)
            # Both ways: no spike beyond the model, no part of it missing.
            away = max(model.exterior.distance(Point(p)) for p in cut)
            back = max(ring.distance(Point(p))
                       for p in model.exterior.coords)
            if max(away, back) > TOLERANCE:
                print(f"{name}: cut contour {away:.4f} / {back:.4f} mm from the model")
                failures += 1
    print(f"{checked} cut contours checked, {failures} wrong")
    if checked == 0 or failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
