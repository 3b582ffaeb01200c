"""Prints the entities of a DXF file as a CAD program's reader sees them.

One line per entity: type, layer, and for a LINE its start and end point.
"""
import sys

import ezdxf


def main(path):
    # ezdxf.readfile, not ezdxf.recover: the strict loader accepts a file of
    # only an ENTITIES section (it reads it as an R12 drawing), and unlike
    # recover it does not quietly repair a structural fault the test must see.
    doc = ezdxf.readfile(path)
    for entity in doc.modelspace():
        fields = [entity.dxftype(), entity.dxf.layer]
        if entity.dxftype() == "LINE":
            for point in (entity.dxf.start, entity.dxf.end):
                fields += [repr(point.x), repr(point.y), repr(point.z)]
        print(" ".join(fields))


if __name__ == "__main__":
    main(sys.argv[1])
