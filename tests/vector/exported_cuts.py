"""What the cut-contour checks share: a rib set exported to DXF by the
program beside links to the example profiles it names, and its cut contours
read back with ezdxf, each with the outlines it lies in."""
import os
import subprocess

import ezdxf
from shapely.geometry import LinearRing, Polygon


def export_dxf(program, examples, vrs, profiles):
    """Runs `program --export NAME.dxf vrs` and returns the DXF's path."""
    folder = os.path.dirname(vrs)
    for profile in profiles:
        target = os.path.join(folder, profile)
        if not os.path.exists(target):
            os.symlink(os.path.abspath(os.path.join(examples, profile)), target)
    dxf = os.path.splitext(vrs)[0] + ".dxf"
    subprocess.run([program, "--export", dxf, vrs], check=True)
    return dxf


def rings(path, layer):
    doc = ezdxf.readfile(path)
    return [[(p[0], p[1]) for p in e.get_points("xy")]
            for e in doc.modelspace().query(f'LWPOLYLINE[layer=="{layer}"]') if e.closed]


def cuts_and_owners(dxf):
    """Each cut contour ("Schnitt") as points and as a ring, with the
    outlines ("Linien") that hold it."""
    outlines = [Polygon(r) for r in rings(dxf, "Linien")]
    for cut in rings(dxf, "Schnitt"):
        inside = Polygon(cut).representative_point()
        yield cut, LinearRing(cut), [o for o in outlines if o.contains(inside)]
