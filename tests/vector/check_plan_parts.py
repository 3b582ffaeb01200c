"""The building plan of a three-panel wing against an independent model.

Writes a polyhedral wing by hand ([Rippensatz], [Feld2], [Feld3]) with two
spars placed by Abstaende, shear webs on the spars' front and rear faces, an
aileron and building tabs, runs the program's --plan to DXF, reads it back
with ezdxf and finds each part the model expects among the plan's lines
(shapely's Hausdorff distance within 0.05 mm): the break lines at their
span positions with their dihedral written beside them, the rib strips (a
break rib standing in the plane halving the dihedral covers
thickness / cos(VForm/2) of the board, one kept square its thickness), the
web strips, the hinge line and each tab's mark, all worked here from the
keys alone.

usage: check_plan_parts.py <velkori> <examples folder> <work folder>
"""
import math
import os
import subprocess
import sys

PROFILE = "NACA0009.DAT"
TOLERANCE = 0.05  # mm
ROOT = 200.0
# (span, tip chord, sweep, dihedral, square break rib, stations within)
PANELS = [(300.0, 180.0, 8.0, 0.0, False, [0, 100, 200, 300]),
          (250.0, 150.0, 12.0, 5.0, False, [0, 125, 250]),
          (150.0, 110.0, 10.0, 7.5, True, [0, 75, 150])]
WASHOUT = 2.0  # at the first panel's tip; the outer panels keep it
RIB, NOSE, TAIL = 2.5, 4.0, 8.0
PLACES = [40.0, 36.0, 30.0, 22.0]  # both spars: root, breaks, tip
SPARS = [("oben", 6.0), ("unten", 5.0)]  # side, width
# (side, thickness, from, to); None: the whole wing
WEBS = [("vorn", 1.5, None, None), ("hinten", 2.0, 0.0, 300.0)]
AILERON = (550.0, 700.0, 40.0, 30.0)  # Von, Bis, TiefeAnfang, TiefeEnde
TABS, TAB_WIDTH = [8.0, 85.0], 6.0
TAB_REACH = 1.5  # a tab's mark past either side of its rib's strip


def number(value):
    return f"{value:g}"


def write_set(folder):
    path = os.path.join(folder, "dreifeld.vrs")
    span, tip, sweep, _, _, stations = PANELS[0]
    text = ("[Rippensatz]\n"
            f"Wurzelprofil={PROFILE}\nWurzeltiefe={number(ROOT)}\nRandtiefe={number(tip)}\n"
            f"Spannweite={number(span)}\nStationen={' '.join(map(number, stations))}\n"
            f"Pfeilung={number(sweep)}\nSchraenkung={number(WASHOUT)}\n"
            f"Rippendicke={number(RIB).replace('.', ',')}\n")
    for n, (span, tip, sweep, dihedral, square, stations) in enumerate(PANELS[1:], 2):
        text += (f"[Feld{n}]\nSpannweite={number(span)}\nRandtiefe={number(tip)}\n"
                 f"Pfeilung={number(sweep)}\nVForm={number(dihedral)}\n"
                 f"Stationen={' '.join(map(number, stations))}\n"
                 + ("Knickrippe=senkrecht\n" if square else ""))
    for n, (side, width) in enumerate(SPARS, 1):
        text += (f"[Holm{n}]\nSeite={side}\nBreite={number(width)}\nTiefe=4\n"
                 f"Abstaende={' '.join(map(number, PLACES))}\n")
    for n, (side, thick, start, end) in enumerate(WEBS, 1):
        text += f"[Steg{n}]\nHolme=1 2\nSeite={side}\nDicke={number(thick)}\n"
        if start is not None:
            text += f"Von={number(start)}\nBis={number(end)}\n"
    start, end, depth_from, depth_to = AILERON
    text += (f"[Ruder1]\nVon={number(start)}\nBis={number(end)}\n"
             f"TiefeAnfang={number(depth_from)}\nTiefeEnde={number(depth_to)}\n")
    text += (f"[Helling]\nPositionen={' '.join(map(number, TABS))}\n"
             f"Breite={number(TAB_WIDTH)}\n")
    text += f"[Nasenleiste]\nBreite={number(NOSE)}\n[Endleiste]\nBreite={number(TAIL)}\n"
    with open(path, "w") as f:
        f.write(text)
    return path


class Wing:
    """The wing laid flat, y up, the root's leading edge at 0: its edges,
    spars and ribs worked from the keys above."""

    def __init__(self):
        self.breaks = [(0.0, 0.0, ROOT, 0.0, False)]  # station, lead, chord, dihedral, square
        self.stations = []
        for span, tip, sweep, dihedral, square, stations in PANELS:
            s0, lead0, _, _, _ = self.breaks[-1]
            self.stations += [s0 + s for s in stations if s0 + s not in self.stations]
            self.breaks[-1] = self.breaks[-1][:3] + (dihedral, square)
            self.breaks.append((s0 + span, lead0 + sweep, tip, 0.0, False))
        self.span = self.breaks[-1][0]

    def _panel(self, x):
        """The panel holding x; beyond the root or the tip the end panel,
        carried on straight."""
        for k in range(1, len(self.breaks)):
            if x <= self.breaks[k][0] or k == len(self.breaks) - 1:
                return k

    def _along(self, x, index):
        k = self._panel(x)
        a, b = self.breaks[k - 1], self.breaks[k]
        return a[index] + (b[index] - a[index]) * (x - a[0]) / (b[0] - a[0])

    def lead(self, x):  # mm behind the root's leading edge
        return self._along(x, 1)

    def chord(self, x):
        return self._along(x, 2)

    def spar_front(self, x):  # y of the spars' front wall
        k = self._panel(x)
        a, b = self.breaks[k - 1], self.breaks[k]
        pa, pb = a[1] + PLACES[k - 1], b[1] + PLACES[k]
        return -(pa + (pb - pa) * (x - a[0]) / (b[0] - a[0]))

    def dihedral_at(self, s):
        """The break a station stands on: (dihedral, square) or None."""
        for station, _, _, dihedral, square in self.breaks[1:-1]:
            if abs(station - s) < 1e-9 and dihedral != 0:
                return dihedral, square
        return None

    def rib_half(self, s):
        at = self.dihedral_at(s)
        if at is None or at[1]:
            return RIB / 2
        return RIB / 2 / math.cos(math.radians(at[0] / 2))

    def washout(self, s):
        return WASHOUT * min(s / PANELS[0][0], 1.0)

    def corners(self, a, b):
        """a, b and every break between them."""
        return [a] + [br[0] for br in self.breaks if a < br[0] < b] + [b]


def strip(xs, upper, lower):
    return [(x, upper(x)) for x in xs] + [(x, lower(x)) for x in reversed(xs)]


def expected_parts(wing):
    """(what, points, closed) of every part the plan must hold."""
    parts = []
    for station, _, _, dihedral, _ in wing.breaks[1:-1]:
        parts.append((f"break line at {station:g}",
                      [(station, -wing.lead(station)),
                       (station, -wing.lead(station) - wing.chord(station))], False))
    leading = lambda x: -wing.lead(x)  # noqa: E731
    trailing = lambda x: -wing.lead(x) - wing.chord(x)  # noqa: E731
    front = lambda x: leading(x) - NOSE  # noqa: E731
    back = lambda x: trailing(x) + TAIL  # noqa: E731
    ends = wing.corners(0, wing.span)
    parts += [("leading edge", [(x, leading(x)) for x in ends], False),
              ("trailing edge", [(x, trailing(x)) for x in ends], False),
              ("nose stock", strip(ends, leading, front), True),
              ("tail stock", strip(ends, back, trailing), True)]
    for n, (_, width) in enumerate(SPARS, 1):
        parts.append((f"spar {n}", strip(ends, wing.spar_front,
                                         lambda x, w=width: wing.spar_front(x) - w), True))
    for s in wing.stations:
        h = wing.rib_half(s)
        parts.append((f"rib strip at {s:g} ({2 * h:.4f} wide)",
                      strip(wing.corners(s - h, s + h), front, back), True))
    widest = max(width for _, width in SPARS)
    for n, (side, thick, start, end) in enumerate(WEBS, 1):
        if side == "vorn":
            face, outside = wing.spar_front, lambda x: wing.spar_front(x) + thick  # noqa: E731
        else:
            face = lambda x: wing.spar_front(x) - widest  # noqa: E731
            outside = lambda x, t=thick: wing.spar_front(x) - widest - t  # noqa: E731
        for a, b in zip(wing.stations, wing.stations[1:]):
            if start is not None and (a < start or b > end):
                continue
            xs = wing.corners(a + RIB / 2, b - RIB / 2)
            parts.append((f"web {n} {a:g}-{b:g}", strip(xs, outside, face), True))
    start, end, depth_from, depth_to = AILERON
    parts.append(("hinge line", [(start, trailing(start) + depth_from),
                                 (end, trailing(end) + depth_to)], False))
    for s in wing.stations:
        reach = wing.rib_half(s) + TAB_REACH
        half = TAB_WIDTH / 2 / math.cos(math.radians(wing.washout(s)))
        for p in TABS:
            centre = -(wing.lead(s) + p / 100 * wing.chord(s))
            parts.append((f"tab at {p:g} % on rib at {s:g}",
                          [(s - reach, centre + half), (s + reach, centre + half),
                           (s + reach, centre - half), (s - reach, centre - half)], True))
    return parts


def read_plan(path):
    import ezdxf

    doc = ezdxf.readfile(path)
    lines, texts = [], []
    for e in doc.modelspace():
        if e.dxftype() == "LWPOLYLINE" and e.dxf.layer == "Bauplan":
            lines.append(([(p[0], p[1]) for p in e.get_points("xy")], bool(e.closed)))
        elif e.dxftype() == "TEXT":
            texts.append((e.dxf.text, e.dxf.insert.x, e.dxf.insert.y))
    return lines, texts


def shape(points, closed, step=0.5):
    """The line through points (back to the first when closed), with a
    point every step mm, so that the Hausdorff distance GEOS measures from
    the vertices also holds between them."""
    from shapely.geometry import LineString
    ring = list(points) + ([points[0]] if closed else [])
    dense = [ring[0]]
    for (ax, ay), (bx, by) in zip(ring, ring[1:]):
        n = max(1, math.ceil(math.hypot(bx - ax, by - ay) / step))
        dense += [(ax + (bx - ax) * i / n, ay + (by - ay) * i / n) for i in range(1, n + 1)]
    return LineString(dense)


def near_box(got, want):
    """Whether the two point lists' boxes lie within the tolerance: only
    those are worth measuring."""
    def box(points):
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return min(xs), min(ys), max(xs), max(ys)
    return all(abs(a - b) <= TOLERANCE for a, b in zip(box(got), box(want)))


def matches(lines, points, closed):
    want = shape(points, closed)
    return sum(1 for got, got_closed in lines
               if got_closed == closed and len(got) >= 2 and near_box(got, points)
               and shape(got, closed).hausdorff_distance(want) <= TOLERANCE)


def main():
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    vrs = write_set(work)
    target = os.path.join(work, PROFILE)
    if not os.path.exists(target):
        os.symlink(os.path.abspath(os.path.join(examples, PROFILE)), target)
    dxf = os.path.join(work, "bauplan.dxf")
    subprocess.run([program, "--plan", dxf, vrs], check=True)
    lines, texts = read_plan(dxf)
    wing = Wing()
    failures = 0
    parts = expected_parts(wing)
    for what, points, closed in parts:
        found = matches(lines, points, closed)
        if found != 1:
            print(f"{what}: {found} lines within {TOLERANCE} mm of the model {points}")
            failures += 1
    # Nothing closed beyond the parts: no stray strip or mark.
    closed = sum(1 for _, c in lines if c)
    if closed != sum(1 for _, _, c in parts if c):
        print(f"{closed} closed lines, expected {sum(1 for _, _, c in parts if c)}")
        failures += 1
    # Each break named with its dihedral beside it; no other break words.
    named = [(t, x) for t, x, _ in texts if t.startswith("V-Form")]
    want = [(f"V-Form {number(d).replace('.', ',')}°", s) for s, _, _, d, _ in wing.breaks[1:-1]]
    for text, station in want:
        if not any(t == text and abs(x - station) < 5 for t, x in named):
            print(f"no \"{text}\" at {station:g} among {named}")
            failures += 1
    if len(named) != len(want):
        print(f"{len(named)} break labels, expected {len(want)}")
        failures += 1
    print(f"{len(parts)} parts and {len(want)} break labels checked, {failures} wrong")
    if failures:
        sys.exit(1)


if __name__ == "__main__":
    main()
