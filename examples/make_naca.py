#!/usr/bin/python3
"""Writes the example profiles: NACA four-digit sections from their published
formula, with cosine spacing, from the trailing edge over the upper surface to
the leading edge and back over the lower surface. The thickness polynomial's
last coefficient is the closed trailing edge variant (-0.1036), so the first
and the last point are both (1, 0) and the outline is closed.

Run from anywhere: /usr/bin/python3 examples/make_naca.py
"""
import math
import os

POINTS_PER_SURFACE = 61  # 121 points in all, the leading edge shared

# (digits, file name, percent file?)
SECTIONS = [
    ("0009", "NACA0009.DAT", False),
    ("2412", "NACA2412.KOO", True),
    ("4415", "NACA4415.DAT", False),
    ("6409", "NACA6409.DAT", False),
    ("0012", "naca0012.koo", True),
]


def thickness(x, t):
    return 5 * t * (0.2969 * math.sqrt(x) - 0.1260 * x - 0.3516 * x**2
                    + 0.2843 * x**3 - 0.1036 * x**4)


def camber(x, m, p):
    """Mean line height and slope."""
    if m == 0:
        return 0.0, 0.0
    if x < p:
        return m / p**2 * (2 * p * x - x * x), 2 * m / p**2 * (p - x)
    return (m / (1 - p) ** 2 * ((1 - 2 * p) + 2 * p * x - x * x),
            2 * m / (1 - p) ** 2 * (p - x))


def surface_point(x, m, p, t, upper):
    yc, slope = camber(x, m, p)
    yt = thickness(x, t)
    theta = math.atan(slope)
    side = 1 if upper else -1
    return x - side * yt * math.sin(theta), yc + side * yt * math.cos(theta)


def outline(digits):
    m = int(digits[0]) / 100
    p = int(digits[1]) / 10
    t = int(digits[2:]) / 100
    n = POINTS_PER_SURFACE
    stations = [(1 - math.cos(math.pi * k / (n - 1))) / 2 for k in range(n)]
    upper = [surface_point(x, m, p, t, True) for x in reversed(stations)]
    lower = [surface_point(x, m, p, t, False) for x in stations[1:]]
    return upper + lower


def plain(value, decimals):
    text = f"{value:.{decimals}f}"
    return "0." + "0" * decimals if float(text) == 0 else text  # no "-0.000000"


def write(folder, digits, file_name, percent):
    points = outline(digits)
    assert len(points) <= 200
    if percent:
        thick = int(digits[2:])
        lines = [f"NACA {digits}, {thick} % dick"]
        lines += [f"{plain(100 * x, 4):>9} {plain(100 * y, 4):>9}" for x, y in points]
    else:
        lines = [f"NACA {digits}"]
        lines += [f"{plain(x, 6):>9} {plain(y, 6):>9}" for x, y in points]
    with open(os.path.join(folder, file_name), "w", newline="") as out:
        out.write("".join(line + "\r\n" for line in lines))


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for digits, file_name, percent in SECTIONS:
        write(folder, digits, file_name, percent)


if __name__ == "__main__":
    main()
