"""Building tabs and control-surface cuts against worked figures.

For several airfoils and washouts, writes rib sets of a tapered, swept panel
with a building board ([Helling]) and an aileron ([Ruder1]), runs the
program's --export to DXF and reads it back with ezdxf. Each rib is found by
its outline on "Linien": its leading and trailing edge, hence its chord, its
station (from the taper) and its angle; its pivot on the chord line at
Drehpunkt lies on the root's chord line, which puts the rib back into the
panel's frame whatever the drawing moved it by. Checked with shapely:

- the feet of every rib's tabs on one line in the panel's frame, Abstand
  below the lowest point of any outline (above the highest with Seite=oben);
- each rib's angle on that board equal to its washout (0.01°);
- each tab Breite wide at its foot, centred at its percentage along the
  rib's chord line; with Hals, that narrow over the 1.5 mm where it meets
  the rib;
- within the aileron's stretch, the wing part's end face and the rear part's
  front face square to the chord, Spalt + Hilfsholm ahead of and Ruderleiste
  behind the hinge, which lies the aileron's depth (straight between
  TiefeAnfang and TiefeEnde along the span) ahead of the trailing edge.

The printed template, read back from an SVG by Python's XML parser: the
board's dashed line along each rib's tab feet, its name "Helling" inside the
rib's outline (off the tabs), and "Rippe K R" under each split rib; and
from the PDF by poppler's pdftotext: the same words.

usage: check_tabs.py <velkori> <examples folder> <work folder>
"""
import itertools
import math
import os
import sys

import re
import subprocess

import ezdxf
from check_laser import svg_sheet
from exported_cuts import export_dxf
from shapely.affinity import rotate
from shapely.geometry import LineString, Polygon, box

ROOT, TIP, SPAN, SWEEP, PIVOT = 220.0, 150.0, 600.0, 20.0, 30.0
RIBS = 7  # every 100 mm
CLEARANCE, WIDTH, NECK = 4.0, 6.0, 2.0
POSITIONS = [20, 55, 88]
AILERON = dict(start=200.0, end=600.0, depth_start=55.0, depth_end=40.0, gap=1.5,
               false_spar=3.0, stock=4.0)
WASHOUTS = [0, 3, -2]
PROFILES = [("NACA2412.KOO", "NACA0009.DAT"), ("NACA4415.DAT", "NACA6409.DAT")]
TOLERANCE = 0.01  # mm
CUT_TOLERANCE = 0.02  # mm
ANGLE_TOLERANCE = 0.01  # degrees
FAR = 5000.0


def write_set(folder, name, root, tip, washout, top, neck):
    path = os.path.join(folder, name + ".vrs")
    a = AILERON
    with open(path, "w") as f:
        f.write("[Rippensatz]\n"
                f"Wurzelprofil={root}\nRandprofil={tip}\n"
                f"Wurzeltiefe={ROOT}\nRandtiefe={TIP}\nSpannweite={SPAN}\nRippen={RIBS}\n"
                f"Pfeilung={SWEEP}\nSchraenkung={washout}\nDrehpunkt={PIVOT}\n"
                "BeplankungOben=1\nBeplankungUnten=1\n"
                "[Holm1]\nSeite=oben\nBreite=5\nTiefe=3\nAbstandWurzel=60\nAbstandRand=40\n"
                f"[Helling]\nSeite={'oben' if top else 'unten'}\nAbstand={CLEARANCE}\n"
                f"Positionen={' '.join(str(p) for p in POSITIONS)}\nBreite={WIDTH}\n"
                f"Hals={neck}\n"
                f"[Ruder1]\nVon={a['start']}\nBis={a['end']}\nTiefeAnfang={a['depth_start']}\n"
                f"TiefeEnde={a['depth_end']}\nSpalt={a['gap']}\nHilfsholm={a['false_spar']}\n"
                f"Ruderleiste={a['stock']}\n")
    return path


def closed_rings(doc, layer):
    return [[(p[0], p[1]) for p in e.get_points("xy")]
            for e in doc.modelspace().query(f'LWPOLYLINE[layer=="{layer}"]') if e.closed]


class Rib:
    """A rib as its outline tells it: edges, chord, station, angle, pivot."""

    def __init__(self, outline):
        ring = outline[:-1] if outline[0] == outline[-1] else outline
        self.outline = Polygon(ring)
        self.te = ring[0]
        self.le = max(ring, key=lambda p: math.dist(p, self.te))
        self.chord = math.dist(self.le, self.te)
        self.station = (self.chord - ROOT) / (TIP - ROOT) * SPAN
        self.angle = math.degrees(math.atan2(self.te[1] - self.le[1], self.te[0] - self.le[0]))
        self.parts = []

    def along(self, fraction):
        return (self.le[0] + fraction * (self.te[0] - self.le[0]),
                self.le[1] + fraction * (self.te[1] - self.le[1]))

    def panel_dy(self):
        """What moves the drawing's y into the panel's: the pivot to 0."""
        return -self.along(PIVOT / 100)[1]

    def square(self, polygon):
        """The polygon turned back so that the chord line runs along x."""
        return rotate(polygon, -self.angle, origin=self.le)


def width_at(region, y, x_from, x_to):
    cut = region.intersection(LineString([(x_from, y), (x_to, y)]))
    return cut.length


def nearest_edge(body, x_from, x_to, top):
    """The body's point nearest the board over [x_from, x_to]."""
    column = body.intersection(box(x_from, -FAR, x_to, FAR))
    return column.bounds[3] if top else column.bounds[1]


def check_tabs(name, ribs, top, neck, failures):
    sign = 1 if top else -1
    extreme = max if top else min
    board = extreme(extreme(y + r.panel_dy() for _, y in r.outline.exterior.coords)
                    for r in ribs) + sign * CLEARANCE
    checked = 0
    for rib in ribs:
        dy = rib.panel_dy()
        for part in rib.parts:
            foot = (part.bounds[3] if top else part.bounds[1]) + dy
            if abs(foot - board) > TOLERANCE:
                failures.append(f"{name}: rib at {rib.station:.0f} mm: tab feet at {foot:.4f}, "
                                f"board at {board:.4f} mm")
        if abs(rib.angle - WASHOUT * rib.station / SPAN) > ANGLE_TOLERANCE:
            failures.append(f"{name}: rib at {rib.station:.0f} mm stands at {rib.angle:.4f}°")
        everything = rib.parts[0]
        for part in rib.parts[1:]:
            everything = everything.union(part)
        # The rib without its tabs: the outline less the planking (1 mm
        # both sides), a true inward offset.
        body = rib.outline.buffer(-1.0, 64)
        foot_y = board - dy
        for percent in POSITIONS:
            centre = rib.along(percent / 100)[0]
            left, right = centre - WIDTH, centre + WIDTH
            at_foot = foot_y - sign * 0.3
            measured = everything.intersection(LineString([(left, at_foot), (right, at_foot)]))
            if abs(measured.length - WIDTH) > TOLERANCE or \
                    abs((measured.bounds[0] + measured.bounds[2]) / 2 - centre) > TOLERANCE:
                failures.append(f"{name}: rib at {rib.station:.0f} mm, tab at {percent} %: "
                                f"{measured.length:.4f} mm wide about "
                                f"{(measured.bounds[0] + measured.bounds[2]) / 2:.4f}, "
                                f"expected {WIDTH} about {centre:.4f}")
            edge = nearest_edge(body, centre - WIDTH / 2, centre + WIDTH / 2, top)
            if neck:
                shoulder = edge + sign * 1.5
                widths = (width_at(everything, shoulder + sign * 0.05, left, right),
                          width_at(everything, shoulder - sign * 0.05, left, right))
                if abs(widths[0] - WIDTH) > TOLERANCE or abs(widths[1] - NECK) > TOLERANCE:
                    failures.append(f"{name}: rib at {rib.station:.0f} mm, tab at {percent} %: "
                                    f"{widths[0]:.4f} / {widths[1]:.4f} mm either side of the "
                                    f"shoulder, expected {WIDTH} / {NECK}")
            checked += 1
    return checked


def check_split(name, rib, failures):
    a = AILERON
    t = (rib.station - a["start"]) / (a["end"] - a["start"])
    depth = a["depth_start"] + t * (a["depth_end"] - a["depth_start"])
    hinge = rib.chord - depth
    square = sorted((rib.square(p) for p in rib.parts), key=lambda p: p.bounds[0])
    if len(square) != 2:
        failures.append(f"{name}: rib at {rib.station:.0f} mm in {len(square)} parts")
        return
    wing, surface = square
    # The faces: the wing part's rearmost and the rear part's foremost
    # points, both on a line square to the chord (tabs stand elsewhere).
    x0 = rib.le[0]
    wing_end = wing.intersection(box(-FAR, rib.le[1] - 30, FAR, rib.le[1] + 30)).bounds[2] - x0
    start = surface.intersection(box(-FAR, rib.le[1] - 30, FAR, rib.le[1] + 30)).bounds[0] - x0
    for what, got, expected in (("wing part's end", wing_end, hinge - a["gap"] - a["false_spar"]),
                                ("control surface's start", start, hinge + a["stock"])):
        if abs(got - expected) > CUT_TOLERANCE:
            failures.append(f"{name}: rib at {rib.station:.0f} mm: {what} at {got:.4f}, "
                            f"expected {expected:.4f} mm from the leading edge")


WASHOUT = 0


def check_template(program, vrs, failures):
    """The SVG template of one set: board line, its name, the rear parts' labels."""
    svg = os.path.splitext(vrs)[0] + ".svg"
    subprocess.run([program, "--export", svg, vrs], check=True, capture_output=True)
    sheet = svg_sheet(svg)
    outlines = [Polygon(line) for line in sheet["lines"] if line[0] == line[-1] and len(line) > 5]
    dashes = [line for line in sheet["lines"]
              if len(line) == 2 and abs(line[0][1] - line[1][1]) < 1e-9]
    cuts = [Polygon(ring) for ring in sheet["rings"]]
    if len(outlines) != RIBS:
        failures.append(f"{svg}: {len(outlines)} outlines")
        return
    for outline in outlines:
        mine = [c for c in cuts if c.intersection(outline).area > 1]
        foot = max(c.bounds[3] for c in mine)  # SVG's y runs down the page
        on_board = [d for d in dashes if abs(d[0][1] - foot) < TOLERANCE and
                    outline.bounds[0] - 6 <= d[0][0] <= outline.bounds[2] + 6]
        reach = (min(d[0][0] for d in on_board), max(d[1][0] for d in on_board)) \
            if on_board else (0, 0)
        if not (reach[0] < outline.bounds[0] and reach[1] > max(c.bounds[2] for c in mine)):
            failures.append(f"{svg}: board line from {reach[0]:.2f} to {reach[1]:.2f} "
                            f"along feet at {foot:.4f} does not run across the rib")
    named = [strokes for words, strokes in sheet["labels"] if words == "Helling"]
    if len(named) != RIBS:
        failures.append(f"{svg}: {len(named)} board labels for {RIBS} ribs")
    for strokes in named:
        points = [p for stroke in strokes for p in stroke]
        if not any(all(o.contains(Polygon([(x - 0.01, y - 0.01), (x + 0.01, y - 0.01),
                                           (x + 0.01, y + 0.01)])) for x, y in points)
                   for o in outlines):
            failures.append(f"{svg}: a board label leaves the rib's outline")
    rear = sorted(int(m.group(1)) for words, _ in sheet["labels"]
                  for m in [re.fullmatch(r"Rippe (\d+) R", words or "")] if m)
    # Stations every 100 mm: ribs 3 to 7 lie within 200-600.
    if rear != [3, 4, 5, 6, 7]:
        failures.append(f"{svg}: rear parts labelled for ribs {rear}")
    pdf = os.path.splitext(vrs)[0] + ".pdf"
    subprocess.run([program, "--export", pdf, vrs], check=True, capture_output=True)
    words = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                           text=True).stdout
    printed = sorted(int(k) for k in re.findall(r"Rippe (\d+) R\b", words))
    if words.count("Helling") != RIBS or printed != [3, 4, 5, 6, 7]:
        failures.append(f"{pdf}: {words.count('Helling')} board names, rear parts {printed}")
    return len(named)


def main():
    global WASHOUT
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    failures = []
    tabs = splits = templates = 0
    for (root, tip), washout, (top, neck) in itertools.product(
            PROFILES, WASHOUTS, [(False, NECK), (True, 0), (False, 0)]):
        WASHOUT = washout
        name = f"{root[:8]}-{washout}-{'oben' if top else 'unten'}-{neck}"
        vrs = write_set(work, name, root, tip, washout, top, neck)
        doc = ezdxf.readfile(export_dxf(program, examples, vrs, (root, tip)))
        ribs = [Rib(r) for r in closed_rings(doc, "Linien")]
        for cut in closed_rings(doc, "Schnitt"):
            shape = Polygon(cut)
            owner = max(ribs, key=lambda r: r.outline.intersection(shape).area)
            owner.parts.append(shape)
        if len(ribs) != RIBS:
            failures.append(f"{name}: {len(ribs)} ribs")
            continue
        tabs += check_tabs(name, ribs, top, neck, failures)
        for rib in ribs:
            # Stations are 100 mm apart: half a millimetre is the chord's rounding.
            inside = AILERON["start"] - 0.5 <= rib.station <= AILERON["end"] + 0.5
            if inside:
                check_split(name, rib, failures)
                splits += 1
            elif len(rib.parts) != 1:
                failures.append(f"{name}: rib at {rib.station:.0f} mm in {len(rib.parts)} parts")
        if (root, washout, top, neck) == (PROFILES[0][0], 3, False, NECK):
            templates = check_template(program, vrs, failures)
    for line in failures:
        print(line)
    print(f"{tabs} tabs, {splits} splits and {templates} template ribs checked, "
          f"{len(failures)} wrong")
    if tabs == 0 or splits == 0 or not templates or failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
