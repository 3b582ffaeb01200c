#!/usr/bin/python3
"""Prints the straight strokes of every page of a PDF, read with pdfminer:
one line "page WIDTH HEIGHT" per page (points, as the page is shown), then
"line X1 Y1 X2 Y2" per stroke in millimetres from the shown page's top-left
corner, y downward. With --widths each line ends with the pen's width, in
the units the page draws in (so only widths on one page compare)."""
import sys

from pdfminer.high_level import extract_pages
from pdfminer.layout import LAParams, LTCurve, LTLine

MM_PER_POINT = 25.4 / 72


def strokes(item):
    if isinstance(item, (LTLine, LTCurve)) and item.stroke:
        pts = item.pts
        for a, b in zip(pts, pts[1:]):
            yield a, b, item.linewidth
    elif hasattr(item, "__iter__"):
        for child in item:
            yield from strokes(child)


def main(path, widths):
    for page in extract_pages(path, laparams=LAParams(all_texts=False)):
        x0, y0, x1, y1 = page.bbox
        print("page %.4f %.4f" % (x1 - x0, y1 - y0))
        for (ax, ay), (bx, by), width in strokes(page):
            line = "line %.5f %.5f %.5f %.5f" % ((ax - x0) * MM_PER_POINT, (y1 - ay) * MM_PER_POINT,
                                                 (bx - x0) * MM_PER_POINT, (y1 - by) * MM_PER_POINT)
            print(line + (" %.5f" % width if widths else ""))


if __name__ == "__main__":
    main(sys.argv[-1], "--widths" in sys.argv[1:-1])
