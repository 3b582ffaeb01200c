"""Measures exported laser files with an independent polygon library
(Debian's python3-shapely), read back through Debian's python3-ezdxf.

  check_laser.py kerf KERFED.dxf EXACT.dxf KERF
      Both files laid out in order (no sheet size). Every ring on "Schnitt"
      of the kerfed file lies KERF/2 from the same rib's ring in the exact
      file (within 0.001 mm), outer rings outside it, holes inside.
  check_laser.py nest RIBS GAP WEB KERF SHEET.dxf|SHEET.svg...
      The sheets of one export: parts (outer rings on "Schnitt" with the
      rings inside them as holes) no closer than GAP to each other, inside
      the sheet ("Tafel") less GAP, holes at least WEB + KERF from any other
      ring of their part, every rib 1..RIBS on exactly one sheet once.
      RIBS written NxC: N ribs of C pieces each, every rib C times;
      NxC/A-B: ribs A to B also cut in two at a control surface's hinge,
      their rear parts labelled "Rippe K R", as many times.
      Labels are measured as written: every stroke of a label on
      "Beschriftung" inside one part, its drawn edges at least 0.5 mm from
      the part's edge (the kerf path less KERF/2), its words beside it (the
      SVG group's title; TEXT on the DXF layer "Beschriftungstext", which
      is off). "Linien" keeps off the cut: nothing within ON_CUT of a kerf
      path, nor within KERF/2 + ON_CUT of it inside the part, where the
      part's own edge is.
Prints what it measured; "FAIL ..." lines and exit status 1 on a fault.
"""
import re
import sys
import xml.etree.ElementTree as ET

import ezdxf
from shapely.geometry import LinearRing, LineString, Point, Polygon, box
from shapely.ops import unary_union

# Coordinates are written with 4 decimals.
ROUNDING = 2e-4
# Offsets follow round corners by chords 0.001 mm from the arc: the kerf
# path's and the label room's, each once.
CHORDS = 0.002
# From the edges of the label's strokes, which the SVG draws 0.1 mm wide.
LABEL_CLEARANCE = 0.5 + 0.1 / 2
ON_CUT = 0.05
SVG = "{http://www.w3.org/2000/svg}"
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"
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
    """7 for "Rippe 7 · ..." or "7", "7 R" for a control surface's part."""
    match = re.match(r"(?:Rippe )?(\d+)( R\b)?", text)
    if not match:
        return None
    return f"{match.group(1)} R" if match.group(2) else int(match.group(1))


def dxf_sheet(path):
    """Rings on Schnitt, the sheet on Tafel, lines on Linien and labels as
    (words, strokes): a label's strokes come before its words."""
    doc = ezdxf.readfile(path)
    words_layer = doc.layers.get("Beschriftungstext")
    if words_layer is None or not words_layer.is_off():
        fail(f"{path}: no layer Beschriftungstext switched off")
    sheet = {"rings": [], "outline": None, "lines": [], "labels": []}
    strokes = []
    for e in doc.modelspace():
        layer, kind = e.dxf.layer, e.dxftype()
        if kind == "LWPOLYLINE":
            points = [(p[0], p[1]) for p in e.get_points("xy")]
            if layer == "Schnitt":
                sheet["rings"].append(points)
            elif layer == "Tafel" and e.closed:
                sheet["outline"] = points
            elif layer == "Linien":
                sheet["lines"].append(points + points[:1] if e.closed else points)
            elif layer == "Beschriftung":
                strokes.append(points)
        elif kind == "TEXT" and layer == "Beschriftungstext":
            sheet["labels"].append((e.dxf.text, strokes))
            strokes = []
    if strokes:
        fail(f"{path}: label strokes without their words")
    return sheet


def svg_points(item):
    return [tuple(float(v) for v in pair.split(",")) for pair in item.get("points").split()]


def svg_sheet(path):
    """The same from an SVG: label groups carry their words as title."""
    sheet = {"rings": [], "outline": None, "lines": [], "labels": []}
    for layer in ET.parse(path).getroot().iter(SVG + "g"):
        name = layer.get(INKSCAPE + "label")
        if layer.get(INKSCAPE + "groupmode") != "layer":
            continue
        for item in layer:
            tag = item.tag[len(SVG):]
            if name == "Schnitt" and tag == "polygon":
                sheet["rings"].append(svg_points(item))
            elif name == "Tafel" and tag == "polygon":
                sheet["outline"] = svg_points(item)
            elif name == "Linien" and tag in ("polygon", "polyline"):
                points = svg_points(item)
                sheet["lines"].append(points + points[:1] if tag == "polygon" else points)
            elif name == "Beschriftung" and tag == "g":
                title = item.find(SVG + "title")
                strokes = [svg_points(p) for p in item.iter(SVG + "polyline")]
                sheet["labels"].append((title.text if title is not None else None, strokes))
    return sheet


def stroke_shape(points):
    return Point(points[0]) if len(set(points)) == 1 else LineString(points)


def check_label(path, words, strokes, parts, kerf):
    """Returns the label's least clearance to its part's edge."""
    if not words or not strokes:
        fail(f"{path}: a label without words or strokes: {words!r}")
        return 1e9
    label = unary_union([stroke_shape(s) for s in strokes])
    holding = [p for p in parts if p.contains(label)]
    if len(holding) != 1:
        fail(f"{path}: label {words!r} not inside one part")
        return 0
    edge = unary_union([holding[0].exterior] + list(holding[0].interiors))
    clearance = edge.distance(label) - kerf / 2
    if clearance < LABEL_CLEARANCE - CHORDS - ROUNDING:
        fail(f"{path}: label {words!r} only {clearance:.4f} from its part's edge")
    return clearance


def check_lines_off_the_cut(path, lines, parts, kerf):
    """Returns the number of lines on Linien."""
    rings = unary_union([LinearRing(r.coords) for p in parts for r in [p.exterior, *p.interiors]])
    material = unary_union(parts)
    tolerance = CHORDS + ROUNDING
    burnt = unary_union([rings.buffer(ON_CUT - tolerance),
                         material.intersection(rings.buffer(kerf / 2 + ON_CUT - tolerance))])
    for points in lines:
        line = stroke_shape(points)
        if line.intersection(burnt).length > 1e-6 or (line.length == 0 and burnt.contains(line)):
            fail(f"{path}: a line on Linien runs along the cut near {line.coords[0]}")
    return len(lines)


def check_sheet(path, gap, web, kerf, seen, least):
    sheet = svg_sheet(path) if path.lower().endswith(".svg") else dxf_sheet(path)
    rings = sheet["rings"]
    if sheet["outline"] is None:
        fail(f"{path}: no sheet outline on Tafel")
        return 0
    parts = parts_of(rings)
    minx, miny, maxx, maxy = Polygon(sheet["outline"]).bounds
    inner = box(minx + gap - ROUNDING, miny + gap - ROUNDING, maxx - gap + ROUNDING,
                maxy - gap + ROUNDING)
    for i, a in enumerate(parts):
        if not inner.contains(a):
            fail(f"{path}: a part at {a.bounds} reaches into the sheet's edge gap")
        for b in parts[i + 1:]:
            d = a.distance(b)
            least["gap"] = min(least["gap"], d)
            if d < gap - ROUNDING:
                fail(f"{path}: parts at {a.bounds} and {b.bounds} only {d:.4f} apart")
        others = [LinearRing(a.exterior.coords)] + [LinearRing(h.coords) for h in a.interiors]
        for h, hole in enumerate(others[1:], 1):
            for j, other in enumerate(others):
                if j != h:
                    d = LinearRing(hole.coords).distance(other)
                    least["web"] = min(least["web"], d)
                    if d < web + kerf - 0.002:
                        fail(f"{path}: a hole only {d:.4f} from another cut")
    for words, strokes in sheet["labels"]:
        clearance = check_label(path, words, strokes, parts, kerf)
        least["label"] = min(least["label"], clearance)
        seen.append(rib_number(words or ""))
    least["lines"] += check_lines_off_the_cut(path, sheet["lines"], parts, kerf)
    return len(parts)


def check_nest(ribs, gap, web, kerf, paths, copies=1, split=range(0)):
    seen, parts = [], 0
    least = {"gap": 1e9, "web": 1e9, "label": 1e9, "lines": 0}
    for path in paths:
        parts += check_sheet(path, gap, web, kerf, seen, least)
    if parts != (ribs + len(split)) * copies:
        fail(f"{parts} parts for {ribs} ribs of {copies}, {len(split)} of them split")
    expected = (list(range(1, ribs + 1)) + [f"{k} R" for k in split]) * copies
    if sorted(seen, key=str) != sorted(expected, key=str):
        fail(f"labels of ribs {sorted(seen, key=str)}")
    print(f"SHEETS {len(paths)} PARTS {parts} LEAST_GAP {least['gap']:.4f} "
          f"LEAST_WEB {least['web']:.4f} LEAST_LABEL_CLEARANCE {least['label']:.4f} "
          f"LABELS {len(seen)} LINES {least['lines']}")


if __name__ == "__main__":
    if sys.argv[1] == "kerf":
        check_kerf(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    else:
        layout, _, split = sys.argv[2].partition("/")
        ribs, _, copies = layout.partition("x")
        first, _, last = split.partition("-")
        check_nest(int(ribs), float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]),
                   sys.argv[6:], int(copies or 1),
                   range(int(first), int(last) + 1) if split else range(0))
    sys.exit(1 if failures else 0)
