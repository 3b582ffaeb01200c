"""Checks the folder dependencies of src/ from its #include lines.

Dependencies point one way: a folder may include only itself and the folders
listed for it below. Only platform/'s implementations and ui/ (and the
start-up file) include Qt. Prints every include that breaks a rule and exits
1 when there is one.

usage: check_includes.py <src folder>
"""
import os
import re
import sys

# Each folder and the folders its sources may include besides itself.
ALLOWED = {
    "core": set(),
    "geometry": {"core"},
    "profile": {"core"},
    "pages": {"core", "platform-api"},
    "drawing": {"pages", "profile", "core", "platform-api"},
    "dxf": {"profile", "core"},
    "airfoil": {"geometry", "core"},
    "ribset": {"airfoil", "geometry", "core"},
    "plan": {"ribset", "airfoil", "geometry", "core"},
    "vector": {"plan", "ribset", "airfoil", "geometry", "pages", "core", "platform-api"},
    "platform": {"pages", "core", "platform-api"},
    "ui": {"vector", "plan", "ribset", "airfoil", "geometry", "drawing", "dxf", "pages", "profile",
           "platform", "core", "platform-api"},
    "": {"ui", "vector", "plan", "ribset", "airfoil", "platform", "profile", "core", "platform-api"},
}
# The interfaces of platform/ that the logic draws and prints through; the
# rest of platform/ is its implementation over Qt and CUPS.
PLATFORM_API = {"platform/Canvas.h", "platform/Printer.h", "platform/PaperSize.h"}
QT_ALLOWED = {"platform", "ui", ""}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(included):
    if included in PLATFORM_API:
        return "platform-api"
    return included.split("/")[0] if "/" in included else None


def main(src):
    faults = []
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            relative = os.path.relpath(path, src)
            folder = relative.split("/")[0] if "/" in relative else ""
            if folder not in ALLOWED:
                faults.append(f"{relative}: folder {folder}/ has no rule")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    bracket, included = match.groups()
                    if bracket == "<" and included.startswith("Q") and folder not in QT_ALLOWED:
                        faults.append(f"{relative}:{number}: Qt ({included}) outside platform/ and ui/")
                    if bracket != '"':
                        continue
                    target = folder_of(included)
                    if target is None or target == folder or target in ALLOWED[folder]:
                        continue
                    if target == "platform-api" and folder == "platform":
                        continue
                    faults.append(f"{relative}:{number}: {folder or 'src'}/ includes {included}")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} include(s) against the folder dependencies")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
