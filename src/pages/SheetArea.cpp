#include "pages/SheetArea.h"

#include <algorithm>

namespace {

// The parameters t in [0, 1] of a segment that meet a set of conditions
// c t >= e (or > e): an interval, each end open or closed.
class TInterval {
public:
  void Require(long double C, long double E, bool Strict) {
    if (C == 0) {
      empty_ = empty_ || (Strict ? !(0 > E) : !(0 >= E));
    } else if (C > 0) {
      Raise(E / C, Strict);
    } else {
      Lower(E / C, Strict);
    }
  }
  bool Empty() const { return empty_ || lo_ > hi_ || (lo_ == hi_ && (loOpen_ || hiOpen_)); }

private:
  void Raise(long double V, bool Open) {
    if (V > lo_ || (V == lo_ && Open)) {
      loOpen_ = Open || (V == lo_ && loOpen_);
      lo_ = V;
    }
  }
  void Lower(long double V, bool Open) {
    if (V < hi_ || (V == hi_ && Open)) {
      hiOpen_ = Open || (V == hi_ && hiOpen_);
      hi_ = V;
    }
  }

  long double lo_ = 0, hi_ = 1;
  bool loOpen_ = false, hiOpen_ = false, empty_ = false;
};

long double Wide(std::int32_t V) {
  return static_cast<long double>(V);
}

// Within [Low, High] of an axis, either end possibly open.
bool Meets(std::int32_t From, std::int32_t To, std::int32_t Low, std::int32_t High, bool OpenLow,
           bool OpenHigh) {
  return (OpenLow ? To > Low : To >= Low) && (OpenHigh ? From < High : From <= High);
}

} // namespace

TInk SegmentInk(TSheetPoint From, TSheetPoint To) {
  return {false, From, To};
}

TInk BoxInk(const TArea& Box) {
  return {true, {Box.Left, Box.Top}, {Box.Right, Box.Bottom}};
}

TArea Bounds(const TInk& Ink) {
  return {std::min(Ink.A.X, Ink.B.X), std::max(Ink.A.Y, Ink.B.Y), std::max(Ink.A.X, Ink.B.X),
          std::min(Ink.A.Y, Ink.B.Y)};
}

bool Contains(const TArea& Outer, const TArea& Inner) {
  return Outer.Left <= Inner.Left && Inner.Right <= Outer.Right && Outer.Bottom <= Inner.Bottom &&
         Inner.Top <= Outer.Top;
}

bool Touches(const TInk& Ink, const TArea& Area, TOpenSides Open) {
  if (Ink.IsBox) {
    const TArea box = Bounds(Ink);
    return Meets(box.Left, box.Right, Area.Left, Area.Right, Open.Left, Open.Right) &&
           Meets(box.Bottom, box.Top, Area.Bottom, Area.Top, Open.Bottom, Open.Top);
  }
  // The clipping of the segment A + t (B - A) to the area, as in Liang and
  // Barsky's method; long double holds every difference of 32-bit values.
  const long double dx = Wide(Ink.B.X) - Ink.A.X;
  const long double dy = Wide(Ink.B.Y) - Ink.A.Y;
  TInterval t;
  t.Require(dx, Wide(Area.Left) - Ink.A.X, Open.Left);
  t.Require(-dx, Wide(Ink.A.X) - Area.Right, Open.Right);
  t.Require(dy, Wide(Area.Bottom) - Ink.A.Y, Open.Bottom);
  t.Require(-dy, Wide(Ink.A.Y) - Area.Top, Open.Top);
  return !t.Empty();
}
