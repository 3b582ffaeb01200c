"""Measures exported laser files with an independent polygon library
(Debian's python3-shapely), read back through Debian's python3-ezdxf.

  check_laser.py kerf KERFED.dxf EXACT.dxf KERF
      Both files laid out in order (no sheet size). Every ring on "Schnitt"
      of the kerfed file lies KERF/2 from the same rib's ring in the exact
      file (within 0.001 mm), outer rings outside it, holes inside.
  check_laser.py nest RIBS GAP WEB KERF SHEET.dxf...
      The sheets of one export: parts (outer rings on "Schnitt" with the
      rings inside them as holes) no closer than GAP to each other, inside
      the sheet ("Tafel") less GAP, holes at least WEB + KERF from any other
      ring of their part, every label inside its part, every rib 1..RIBS on
      exactly one sheet once.
Prints what it measured; "FAIL ..." lines and exit status 1 on a fault.
"""
import re
import sys

import ezdxf
from shapely.geometry import LinearRing, Point, Polygon, box
from shapely.ops import unary_union

# Coordinates are written with 4 decimals.
ROUNDING = 2e-4
failures = []


def fail(message):
    failures.append(message)
    print("FAIL", message)


def entities(path):
    for e in ezdxf.readfile(path).modelspace():
        if e.dxftype() == "LWPOLYLINE":
            yield e.dxf.layer, "POLY", [(p[0], p[1]) for p in e.get_points("xy")], e.closed
        elif e.dxftype() == "TEXT":
            yield e.dxf.layer, "TEXT", (e.dxf.insert.x, e.dxf.insert.y, e.dxf.height), e.dxf.text


def ribs_in_order(path):
    """Per rib: its rings on Schnitt and its outline (the first closed
    polyline on Linien). A rib's Schnitt rings come before its lines."""
    ribs, current, last_layer = [], None, None
    for layer, kind, data, closed in entities(path):
        if layer == "Schnitt" and last_layer != "Schnitt":
            current = {"cuts": [], "outline": None}
            ribs.append(current)
        if layer == "Schnitt":
            current["cuts"].append(data)
        elif layer == "Linien" and closed and current["outline"] is None:
            current["outline"] = data
        last_layer = layer
    return ribs


def samples(ring):
    """The ring's vertices and its segments' midpoints."""
    points = []
    for i, a in enumerate(ring):
        b = ring[(i + 1) % len(ring)]
        points += [a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)]
    return points


def check_kerf(kerfed_path, exact_path, kerf):
    kerfed, exact = ribs_in_order(kerfed_path), ribs_in_order(exact_path)
    if len(kerfed) != len(exact):
        fail(f"{len(kerfed)} ribs against {len(exact)}")
        return
    worst = 0.0
    for number, (k, e) in enumerate(zip(kerfed, exact), 1):
        # The layout may move a rib down; its outline is not offset and shows by how much.
        dy = min(y for _, y in e["outline"]) - min(y for _, y in k["outline"])
        if len(k["cuts"]) != len(e["cuts"]):
            fail(f"Rippe {number}: {len(k['cuts'])} rings against {len(e['cuts'])}")
            continue
        boundary = unary_union([LinearRing(r) for r in e["cuts"]])
        material = Polygon(e["cuts"][-1], [r for r in e["cuts"][:-1]])
        for ring in k["cuts"]:
            for x, y in samples(ring):
                p = Point(x, y + dy)
                d = boundary.distance(p)
                worst = max(worst, abs(d - kerf / 2))
                if abs(d - kerf / 2) > 0.001 + ROUNDING:
                    fail(f"Rippe {number}: ({x:.4f}, {y:.4f}) lies {d:.5f} from the contour")
                    break
                if kerf > 0 and material.buffer(-1e-9).contains(p):
                    fail(f"Rippe {number}: ({x:.4f}, {y:.4f}) lies inside the rib")
                    break
    print(f"RIBS {len(kerfed)} KERF_DEVIATION {worst:.6f}")


def parts_of(rings):
    """Outer rings with the rings that lie inside them as holes."""
    polygons = [Polygon(r) for r in rings]
    outers = [i for i, p in enumerate(polygons)
              if not any(j != i and q.contains(p) for j, q in enumerate(polygons))]
    parts = []
    for i in outers:
        holes = [rings[j] for j, p in enumerate(polygons)
                 if j != i and polygons[i].contains(p)]
        parts.append(Polygon(rings[i], holes))
    return parts


def rib_number(text):
    match = re.match(r"(?:Rippe )?(\d+)", text)
    return int(match.group(1)) if match else None


def check_sheet(path, gap, web, kerf, seen):
    rings, labels, sheet = [], [], None
    for layer, kind, data, extra in entities(path):
        if layer == "Schnitt" and kind == "POLY":
            rings.append(data)
        elif layer == "Tafel" and kind == "POLY" and extra:
            sheet = Polygon(data)
        elif layer == "Beschriftung" and kind == "TEXT":
            labels.append((data, extra))
    if sheet is None:
        fail(f"{path}: no sheet outline on Tafel")
        return 0, 1e9, 1e9
    parts = parts_of(rings)
    minx, miny, maxx, maxy = sheet.bounds
    inner = box(minx + gap - ROUNDING, miny + gap - ROUNDING, maxx - gap + ROUNDING,
                maxy - gap + ROUNDING)
    least_gap, least_web = 1e9, 1e9
    for i, a in enumerate(parts):
        if not inner.contains(a):
            fail(f"{path}: a part at {a.bounds} reaches into the sheet's edge gap")
        for b in parts[i + 1:]:
            d = a.distance(b)
            least_gap = min(least_gap, d)
            if d < gap - ROUNDING:
                fail(f"{path}: parts at {a.bounds} and {b.bounds} only {d:.4f} apart")
        others = [LinearRing(a.exterior.coords)] + [LinearRing(h.coords) for h in a.interiors]
        for h, hole in enumerate(others[1:], 1):
            for j, other in enumerate(others):
                if j != h:
                    d = LinearRing(hole.coords).distance(other)
                    least_web = min(least_web, d)
                    if d < web + kerf - 0.002:
                        fail(f"{path}: a hole only {d:.4f} from another cut")
    for (x, y, height), text in labels:
        number = rib_number(text)
        characters = len(text)
        label_box = box(x, y - 0.3 * height, x + 0.6 * height * characters, y + height)
        inside = [p for p in parts if Polygon(p.exterior.coords).contains(Point(x, y))]
        if len(inside) != 1 or not inside[0].contains(label_box):
            fail(f"{path}: label {text!r} not inside its rib")
        seen.append(number)
    return len(parts), least_gap, least_web


def check_nest(ribs, gap, web, kerf, paths):
    seen, parts, least_gap, least_web = [], 0, 1e9, 1e9
    for path in paths:
        n, g, w = check_sheet(path, gap, web, kerf, seen)
        parts, least_gap, least_web = parts + n, min(least_gap, g), min(least_web, w)
    if parts != ribs:
        fail(f"{parts} parts for {ribs} ribs")
    if sorted(seen) != list(range(1, ribs + 1)):
        fail(f"labels of ribs {sorted(seen)}")
    print(f"SHEETS {len(paths)} PARTS {parts} LEAST_GAP {least_gap:.4f} LEAST_WEB {least_web:.4f}")


if __name__ == "__main__":
    if sys.argv[1] == "kerf":
        check_kerf(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    else:
        check_nest(int(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]),
                   sys.argv[6:])
    sys.exit(1 if failures else 0)
