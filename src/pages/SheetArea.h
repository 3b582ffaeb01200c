#pragma once
// Places and areas of the sheet in its own units (0.1 mm, y upward), and what
// a drawing call inks, so that a sheet can be cut into pages.
#include <cstdint>

struct TSheetPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TSheetPoint&) const = default;
};

// An axis-parallel area, edges included; y upward, so Top >= Bottom.
struct TArea {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  bool operator==(const TArea&) const = default;
};

// What one drawing call inks: the straight line from A to B, or (IsBox) the
// area between the corners A (left, top) and B (right, bottom).
struct TInk {
  bool IsBox = false;
  TSheetPoint A;
  TSheetPoint B;
};

TInk SegmentInk(TSheetPoint From, TSheetPoint To);
TInk BoxInk(const TArea& Box);
TArea Bounds(const TInk& Ink);
bool Contains(const TArea& Outer, const TArea& Inner);
// Sides of an area that do not belong to it.
struct TOpenSides {
  bool Left = false, Top = false, Right = false, Bottom = false;
};

// Whether the ink has a point in the area (without its open sides).
bool Touches(const TInk& Ink, const TArea& Area, TOpenSides Open = {});
