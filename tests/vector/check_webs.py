"""Shear webs against an independent model.

Writes a wing of three panels with dihedral, spars tapering in height and
two webs ([Steg1] on the front face of spars 1 and 2 over the whole wing,
[Steg2] on the rear face of spars 3 and 4 from Von to Bis), runs the
program's --export and reads the files back with ezdxf, measuring with
shapely:

- the template DXF: every web part's length and the heights at both of its
  ends (0.05 mm) against the model: the bay between two neighbouring ribs'
  stations, worked here from the panels' keys, less Rippendicke; the clear
  height between the two spars' notch floors, measured on the exported ribs
  in the same file. Each web's label ("2× Steg 3–4") inside it or under it;
- the laser DXF, nested on sheets: every part (ribs and webs) apart by the
  gap and inside the sheet (check_laser), each web Anzahl times, its base
  edge upright (turned by 90 or 270 degrees, never mirrored: its inner end
  lies at the bottom exactly when its base is on the right), its length and
  end heights once the kerf is taken off;
- the printed template (PDF, by poppler's pdftotext): every web's label.

usage: check_webs.py <velkori> <examples folder> <work folder>
"""
import math
import os
import subprocess
import sys
from collections import Counter

import check_laser
import ezdxf
from check_spar_taper import extent, notches
from exported_cuts import cuts_and_owners, export_dxf
from shapely.geometry import LineString, Point, Polygon

PROFILES = ("NACA2412.KOO", "NACA4415.DAT", "NACA0009.DAT")
ROOT = 220.0
# (span, tip chord, tip profile, sweep, dihedral, stations within)
PANELS = [(300.0, 200.0, None, 4.0, 0.0, [0, 100, 200, 300]),
          (240.0, 170.0, "NACA4415.DAT", 10.0, 5.0, [0, 80, 160, 240]),
          (150.0, 130.0, "NACA0009.DAT", 12.0, 8.0, [0, 75, 150])]
RIB_THICKNESS = 3.0
COPIES = 2
# (side, width, height at root and tip, places behind the leading edge)
SPARS = [("oben", 5.0, 6.0, 3.0, [55, 50, 45, 35]),
         ("unten", 5.0, 5.0, 3.0, [55, 50, 45, 35]),
         ("oben", 3.0, 2.0, 2.0, [120, 110, 95, 70]),
         ("unten", 3.0, 2.0, 2.0, [120, 110, 95, 70])]
# (top spar, bottom spar, side, from, to)
WEBS = [(1, 2, "vorn", None, None), (3, 4, "hinten", 100.0, 540.0)]
SHEET, GAP, KERF = (500.0, 300.0), 2.0, 0.2
TOLERANCE = 0.05  # mm
failures = []


def fail(message):
    failures.append(message)
    print("FAIL", message)


def write_set(folder, name, laser):
    span, tip, _, sweep, _, stations = PANELS[0]
    text = ("[Rippensatz]\n"
            f"Wurzelprofil={PROFILES[0]}\nWurzeltiefe={ROOT}\nRandtiefe={tip}\n"
            f"Spannweite={span}\nPfeilung={sweep}\n"
            f"Stationen={' '.join(str(s) for s in stations)}\n"
            f"Rippendicke={RIB_THICKNESS}\nAnzahl={COPIES}\n")
    for n, (span, tip, profile, sweep, dihedral, stations) in enumerate(PANELS[1:], 2):
        text += (f"[Feld{n}]\nSpannweite={span}\nRandtiefe={tip}\nRandprofil={profile}\n"
                 f"Pfeilung={sweep}\nVForm={dihedral}\n"
                 f"Stationen={' '.join(str(s) for s in stations)}\n")
    for n, (side, width, high_root, high_tip, places) in enumerate(SPARS, 1):
        text += (f"[Holm{n}]\nSeite={side}\nBreite={width}\nTiefeWurzel={high_root}\n"
                 f"TiefeRand={high_tip}\nAbstaende={' '.join(str(p) for p in places)}\n")
    for n, (top, bottom, side, start, end) in enumerate(WEBS, 1):
        text += f"[Steg{n}]\nHolme={top} {bottom}\nSeite={side}\n"
        text += f"Von={start}\n" if start is not None else ""
        text += f"Bis={end}\n" if end is not None else ""
    if laser:
        text += (f"[Laser]\nTafelbreite={SHEET[0]}\nTafelhoehe={SHEET[1]}\nAbstand={GAP}\n"
                 f"Schnittbreite={KERF}\n")
    path = os.path.join(folder, name + ".vrs")
    with open(path, "w") as f:
        f.write(text)
    return path


def stations():
    """Every rib's station along the span, from the root, through the panels."""
    result, start = [], 0.0
    for span, _, _, _, _, within in PANELS:
        result += [start + s for s in within if start + s not in result]
        start += span
    return result


def spar_floors(cut, outline):
    """Each spar's notch floor on one rib, by spar number: what the cut lacks
    of the outline, the top notches' lowest and the bottom ones' highest
    point, front to back (the ribs stand level: no washout)."""
    tops, bottoms = [], []
    for piece in notches(cut, outline):
        x0, y0, x1, y1 = piece.bounds
        upper, _ = extent(outline, (x0 + x1) / 2)
        (tops if abs(y1 - upper) < 1.0 else bottoms).append(piece.bounds)
    tops.sort()
    bottoms.sort()
    floors, t, b = {}, iter(tops), iter(bottoms)
    for n, (side, *_) in enumerate(SPARS, 1):
        bounds = next(t if side == "oben" else b, None)
        if bounds is not None:
            floors[n] = bounds[1] if side == "oben" else bounds[3]
    return floors


def model(ribs):
    """The web parts in the template's order: web by web, inner bays first,
    as (label, length, inner height, outer height)."""
    at = stations()
    floors = [spar_floors(cut, outline) for cut, outline in ribs]
    parts = []
    for top, bottom, _, start, end in WEBS:
        start, end = (start if start is not None else 0.0), (end if end is not None else at[-1])
        for k in range(len(at) - 1):
            if at[k] < start - 1e-9 or at[k + 1] > end + 1e-9:
                continue
            heights = [floors[i].get(top, math.nan) - floors[i].get(bottom, math.nan)
                       for i in (k, k + 1)]
            parts.append((f"{COPIES}× Steg {k + 1}–{k + 2}", at[k + 1] - at[k] - RIB_THICKNESS,
                          *heights))
    return parts


def words(path):
    doc = ezdxf.readfile(path)
    return [(e.dxf.text, Point(e.dxf.insert.x, e.dxf.insert.y), e.dxf.rotation)
            for e in doc.modelspace().query("TEXT")]


def check_template(dxf):
    ribs, webs = [], []
    for cut, _, owners in cuts_and_owners(dxf):
        (ribs if owners else webs).append((Polygon(cut), owners[0] if owners else None))
    # Laid out from the top down, ribs first, then the webs in their order.
    ribs.sort(key=lambda r: -r[1].bounds[3])
    webs.sort(key=lambda w: -w[0].bounds[3])
    if len(ribs) != len(stations()):
        fail(f"{len(ribs)} ribs, expected {len(stations())}")
        return []
    expected = model(ribs)
    if len(webs) != len(expected):
        fail(f"{len(webs)} web parts, expected {len(expected)}")
        return expected
    labels = sorted((w for w in words(dxf) if "Steg" in w[0]), key=lambda w: -w[1].y)
    if len(labels) != len(expected):
        fail(f"{len(labels)} web labels, expected {len(expected)}")
        return expected
    worst = 0.0
    for (web, _), (label, length, inner, outer), (text, at, _) in zip(webs, expected, labels):
        x0, y0, x1, y1 = web.bounds
        measured = (x1 - x0, height_at(web, x0 + 1e-4), height_at(web, x1 - 1e-4))
        deviation = max(abs(m - e) for m, e in zip(measured, (length, inner, outer)))
        worst = max(worst, deviation)
        if not deviation <= TOLERANCE:
            fail(f"{label}: length {measured[0]:.4f}, heights {measured[1]:.4f} "
                 f"{measured[2]:.4f}; model {length:.4f}, {inner:.4f} {outer:.4f}")
        if text != label or not (web.contains(at) or (at.y < y0 and web.distance(at) < 8)):
            fail(f"{label}: label {text!r} at ({at.x:.2f}, {at.y:.2f}), "
                 f"web at {web.bounds}")
    print(f"TEMPLATE RIBS {len(ribs)} WEBS {len(webs)} WORST {worst:.4f}")
    return expected


def height_at(polygon, x):
    _, bottom, _, top = polygon.bounds
    return polygon.intersection(LineString([(x, bottom - 1), (x, top + 1)])).length


def base_edge(ring):
    """The longest upright edge of a ring: a web's base, turned on end."""
    edges = zip(ring, ring[1:] + ring[:1])
    upright = [(abs(b[1] - a[1]), a[0]) for a, b in edges if abs(b[0] - a[0]) < 1e-3]
    return max(upright, default=(0, None))


def laser_web(part, label):
    """(label, length, inner height, outer height) of a web on a sheet."""
    x0, y0, x1, y1 = part.bounds
    length, x = base_edge(list(part.exterior.coords)[:-1])
    if x is None or length < (y1 - y0) - KERF - TOLERANCE:
        fail(f"{label} at {part.bounds}: its base does not stand upright")
        return None
    # Just inside the ends, past the kerf path's round corners.
    bottom = width_at(part, y0 + KERF / 2 + 1e-3) - KERF
    top = width_at(part, y1 - KERF / 2 - 1e-3) - KERF
    # Turned by 90 degrees the base lies right and the inner end at the
    # bottom; by 270 both the other way. A mirrored web has neither.
    base_right = abs(x - x1) < abs(x - x0)
    inner, outer = (bottom, top) if base_right else (top, bottom)
    return label, y1 - y0 - KERF, inner, outer


def width_at(polygon, y):
    x0, _, x1, _ = polygon.bounds
    return polygon.intersection(LineString([(x0 - 1, y), (x1 + 1, y)])).length


def check_laser_sheets(paths, expected):
    found, seen = [], []
    least = {"gap": 1e9, "web": 1e9, "label": 1e9, "lines": 0}
    for path in paths:
        check_laser.check_sheet(path, GAP, 1.0, KERF, seen, least)
        sheet = check_laser.dxf_sheet(path)
        parts = check_laser.parts_of(sheet["rings"])
        for words_, strokes in sheet["labels"]:
            if "–" not in (words_ or ""):
                continue
            # "Steg 3–4", or the bay's numbers alone where that is all that fits.
            label = f"{COPIES}× Steg {words_.split()[-1]}"
            strokes_ = [LineString(s) if len(s) > 1 else Point(s[0]) for s in strokes]
            holding = [p for p in parts if all(p.contains(s) for s in strokes_)]
            if len(holding) == 1:
                web = laser_web(holding[0], label)
                if web:
                    found.append(web)
    failures.extend(check_laser.failures)
    want = Counter(label for label, *_ in expected)
    for label, count in want.items():
        got = [w for w in found if w[0] == label]
        if len(got) != count * COPIES:
            fail(f"{label}: {len(got)} pieces on the sheets, expected {count * COPIES}")
    # Each piece matches one of the parts its label names, every part
    # Anzahl times.
    left, worst = [e for e in expected for _ in range(COPIES)], 0.0
    for web in found:
        deviations = [(max(abs(a - b) for a, b in zip(web[1:], e[1:])), i)
                      for i, e in enumerate(left) if e[0] == web[0]]
        deviation, i = min(deviations, default=(math.inf, None))
        if not deviation <= TOLERANCE:
            fail(f"{web[0]} on a sheet: length {web[1]:.4f}, heights {web[2]:.4f} {web[3]:.4f} "
                 f"match no part")
        else:
            worst = max(worst, deviation)
            del left[i]
    print(f"LASER SHEETS {len(paths)} WEB PIECES {len(found)} LEAST_GAP {least['gap']:.4f} "
          f"WORST {worst:.4f}")


def check_printed(program, vrs, expected):
    pdf = os.path.splitext(vrs)[0] + ".pdf"
    subprocess.run([program, "--export", pdf, vrs], check=True, capture_output=True)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True,
                          text=True).stdout
    for label, count in Counter(label for label, *_ in expected).items():
        if text.count(label) != count:
            fail(f"{pdf}: {text.count(label)} times {label!r}, expected {count}")


def main():
    program, examples, work = sys.argv[1:4]
    os.makedirs(work, exist_ok=True)
    template = write_set(work, "stege", laser=False)
    expected = check_template(export_dxf(program, examples, template, PROFILES))
    if expected:
        laser = write_set(work, "stege-laser", laser=True)
        out = os.path.join(work, "tafel.dxf")
        for old in os.listdir(work):
            if old.startswith("tafel-"):
                os.remove(os.path.join(work, old))
        subprocess.run([program, "--export", out, laser], check=True, capture_output=True)
        sheets = sorted(os.path.join(work, f) for f in os.listdir(work)
                        if f.startswith("tafel-") and f.endswith(".dxf"))
        check_laser_sheets(sheets, expected)
        check_printed(program, template, expected)
    print(f"{len(expected)} web parts against the model, {len(failures)} faults")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
