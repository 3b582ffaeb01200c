"""Prints what a CAD or drawing program reads from an exported SVG or DXF.

One line per item, coordinates in mm with y up:
  UNITS <$INSUNITS> | SIZE <width> <height> <viewBox>   (first line)
  LAYER <name> <on|off>                                 (DXF's layer table)
  POLY <layer> <closed 0|1> <n> x1 y1 ... xn yn
  TEXT <layer> <x> <y> <height> <text to the end of the line>
  LABEL <layer> <title to the end of the line>           (an SVG group with a
                                                          title; its lines follow)
DXF through Debian's ezdxf (its strict loader and its audit), SVG through
Python's own XML parser.
"""
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
INKSCAPE = "{http://www.inkscape.org/namespaces/inkscape}"


def read_dxf(path):
    import ezdxf

    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    print("UNITS", doc.header.get("$INSUNITS", 0), "ERRORS", len(auditor.errors))
    for layer in doc.layers:
        print("LAYER", layer.dxf.name, "off" if layer.is_off() else "on")
    for entity in doc.modelspace():
        layer = entity.dxf.layer
        if entity.dxftype() == "LWPOLYLINE":
            points = [(p[0], p[1]) for p in entity.get_points("xy")]
            coords = " ".join(f"{x!r} {y!r}" for x, y in points)
            print("POLY", layer, int(entity.closed), len(points), coords)
        elif entity.dxftype() == "TEXT":
            at = entity.dxf.insert
            print("TEXT", layer, repr(at.x), repr(at.y), repr(entity.dxf.height), entity.dxf.text)
        else:
            print("OTHER", entity.dxftype(), layer)


def read_svg(path):
    root = ET.parse(path).getroot()
    box = [float(v) for v in root.get("viewBox").split()]
    print("SIZE", root.get("width"), root.get("height"), *box)
    height = box[3]
    for group in root.iter(SVG + "g"):
        if group.get(INKSCAPE + "groupmode") != "layer":
            continue
        layer = group.get(INKSCAPE + "label")
        for item in group:
            print_svg_item(item, layer, height)


def print_svg_item(item, layer, height):
    tag = item.tag[len(SVG):]
    if tag in ("polygon", "polyline"):
        points = [tuple(float(v) for v in pair.split(","))
                  for pair in item.get("points").split()]
        coords = " ".join(f"{x!r} {height - y!r}" for x, y in points)
        print("POLY", layer, int(tag == "polygon"), len(points), coords)
    elif tag == "text":
        print("TEXT", layer, item.get("x"), repr(height - float(item.get("y"))),
              item.get("font-size"), item.text)
    elif tag == "g" and item.find(SVG + "title") is not None:
        print("LABEL", layer, item.find(SVG + "title").text)
        for line in item:
            if line.tag != SVG + "title":
                print_svg_item(line, layer, height)
    else:
        print("OTHER", tag, layer)


if __name__ == "__main__":
    (read_svg if sys.argv[1].lower().endswith(".svg") else read_dxf)(sys.argv[1])
