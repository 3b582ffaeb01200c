"""Measures nestings with an independent polygon library (Debian's
python3-shapely), not with the nester's own halos.

  check_nesting.py NESTINGS.txt

The file holds cases, each a sheet and its placed parts:
  case NAME WIDTH HEIGHT GAP SHEETS PARTS
  part INDEX SHEET AREA
  ring N x1 y1 ... xN yN        (the part's outer ring, then its holes)
Checks that every part 0..PARTS-1 is placed once on a sheet 0..SHEETS-1,
keeps its area, lies inside the sheet less GAP, and that no two parts on
one sheet overlap or come closer than GAP. Prints "FAIL ..." lines and exits
with status 1 on a fault.
"""
import sys

from shapely.geometry import Polygon, box

# The nester places in doubles; Clipper rounds offsets to 1 nm.
TOLERANCE = 1e-6
failures = []


def fail(message):
    failures.append(message)
    print("FAIL", message)


def read_cases(path):
    cases = []
    with open(path) as f:
        for line in f:
            words = line.split()
            if not words:
                continue
            if words[0] == "case":
                name = words[1]
                w, h, gap = map(float, words[2:5])
                cases.append({"name": name, "w": w, "h": h, "gap": gap,
                              "sheets": int(words[5]), "parts": int(words[6]), "placed": []})
            elif words[0] == "part":
                cases[-1]["placed"].append(
                    {"index": int(words[1]), "sheet": int(words[2]),
                     "area": float(words[3]), "rings": []})
            elif words[0] == "ring":
                n = int(words[1])
                xy = list(map(float, words[2:2 + 2 * n]))
                cases[-1]["placed"][-1]["rings"].append(list(zip(xy[0::2], xy[1::2])))
    return cases


def check(case):
    name, gap = case["name"], case["gap"]
    inside = box(gap, gap, case["w"] - gap, case["h"] - gap).buffer(TOLERANCE, join_style=2)
    if sorted(p["index"] for p in case["placed"]) != list(range(case["parts"])):
        fail(f"{name}: parts placed {sorted(p['index'] for p in case['placed'])}")
    by_sheet = {}
    for p in case["placed"]:
        shape = Polygon(p["rings"][0], p["rings"][1:])
        if not 0 <= p["sheet"] < case["sheets"]:
            fail(f"{name}: part {p['index']} on sheet {p['sheet']} of {case['sheets']}")
        if abs(shape.area - p["area"]) > 1e-6 * max(1.0, p["area"]):
            fail(f"{name}: part {p['index']} area {shape.area} instead of {p['area']}")
        if not inside.contains(shape):
            fail(f"{name}: part {p['index']} outside the sheet less the gap: {shape.bounds}")
        by_sheet.setdefault(p["sheet"], []).append((p["index"], shape))
    closest = float("inf")
    for parts in by_sheet.values():
        for i, (index, shape) in enumerate(parts):
            for other_index, other in parts[i + 1:]:
                if not shape.envelope.buffer(gap + 1).intersects(other.envelope):
                    continue
                distance = shape.distance(other)
                closest = min(closest, distance)
                if shape.intersection(other).area > 0 or distance < gap - TOLERANCE:
                    fail(f"{name}: parts {index} and {other_index} {distance:.6f} mm apart, "
                         f"gap {gap}")
    return closest


def main():
    cases = read_cases(sys.argv[1])
    slack = float("inf")
    for case in cases:
        closest = check(case)
        if closest != float("inf"):
            slack = min(slack, closest - case["gap"])
    print(f"{len(cases)} cases; closest pair beyond its gap by {slack:.6f} mm")
    if not cases:
        fail("no cases")
    sys.exit(1 if failures else 0)


main()
