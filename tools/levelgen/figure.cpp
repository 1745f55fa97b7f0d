#include "levelgen/figure.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace sumweave::levelgen {
namespace {

constexpr int kShortLength = 3;
constexpr int kLongLength = 4;
constexpr int kTriesPerStyle = 30;

// A stroke's appeal by the number of strokes it would cross. The second crossing closes a loop.
constexpr std::array kCrossingWeights{0, 2, 9, 6, 3};

enum class Symmetry { None, LeftRight, TopBottom, HalfTurn, Diagonal, QuarterTurn };
constexpr std::array kSymmetryWeights{2, 6, 3, 8, 3, 3};

// A set of lattice points.
using Mask = std::uint64_t;

Mask MaskOf(const Stroke& stroke) {
  Mask mask = 0;
  for (int i = 0; i < stroke.length; ++i)
    mask |= Mask{1} << (stroke.At(i).row * kLatticeSide + stroke.At(i).column);
  return mask;
}

// The box in which a figure grows, and the symmetry it keeps.
struct Style {
  int width = 0;
  int height = 0;
  Symmetry symmetry = Symmetry::None;

  Point Image(Point point) const {
    const Point flipped{width - 1 - point.column, height - 1 - point.row};
    switch (symmetry) {
      case Symmetry::LeftRight: return {flipped.column, point.row};
      case Symmetry::TopBottom: return {point.column, flipped.row};
      case Symmetry::HalfTurn: return flipped;
      case Symmetry::Diagonal: return {point.row, point.column};
      case Symmetry::QuarterTurn: return {flipped.row, point.column};
      case Symmetry::None: break;
    }
    return point;
  }

  Stroke Image(const Stroke& stroke) const {
    const Point first = Image(stroke.start);
    const Point last = Image(stroke.At(stroke.length - 1));
    return {first.column == last.column, std::min(first, last), stroke.length};
  }
};

// A nearly square box with two to three and a half points for each line: any tighter and the lines do
// not fit, any looser and the figure straggles while its cells shrink.
std::optional<Style> DrawStyle(int lineCount, Dice& dice) {
  const auto symmetry = static_cast<Symmetry>(dice.Weighted(kSymmetryWeights));
  const int slack = symmetry >= Symmetry::Diagonal ? 0 : 1;
  std::vector<Style> styles;
  for (int width = kShortLength; width <= kLatticeSide; ++width) {
    for (int height = kShortLength; height <= kLatticeSide; ++height) {
      const Interval area{2 * lineCount, 7 * lineCount / 2 + 3};
      if (std::abs(width - height) <= slack && area.Contains(width * height))
        styles.push_back({width, height, symmetry});
    }
  }
  return styles.empty() ? std::nullopt : std::optional(dice.Pick(styles));
}

// Strokes that are placed or are to be placed together.
struct Sketch {
  Figure strokes;
  Mask across = 0;
  Mask down = 0;

  // Strokes of one direction share no number: two equations run together could not be told apart.
  bool Add(const Stroke& stroke) {
    Mask& taken = stroke.isDown ? down : across;
    if (taken & MaskOf(stroke)) return false;
    taken |= MaskOf(stroke);
    strokes.push_back(stroke);
    return true;
  }

  Mask Points() const { return across | down; }
  Mask Crossings() const { return across & down; }
  int Size() const { return static_cast<int>(strokes.size()); }
};

// A stroke with all its images; absent when they run into each other.
std::optional<Sketch> OrbitOf(const Stroke& stroke, const Style& style) {
  Sketch orbit;
  Stroke image = stroke;
  do {
    if (!orbit.Add(image)) return std::nullopt;
    image = style.Image(image);
  } while (image != stroke);
  return orbit;
}

std::vector<Sketch> AllOrbits(const Style& style, int length) {
  std::vector<Sketch> orbits;
  for (int row = 0; row < style.height; ++row) {
    for (int column = 0; column < style.width; ++column) {
      for (const bool isDown : {false, true}) {
        if (isDown ? row + length > style.height : column + length > style.width) continue;
        if (auto orbit = OrbitOf({isDown, {column, row}, length}, style)) orbits.push_back(std::move(*orbit));
      }
    }
  }
  return orbits;
}

// Adds one of the orbits where it crosses what is there; false when none fits.
bool Extend(Sketch& sketch, const std::vector<Sketch>& orbits, int lineCount, Dice& dice) {
  std::vector<int> weights;
  weights.reserve(orbits.size());
  for (const Sketch& orbit : orbits) {
    const bool fits = sketch.Size() + orbit.Size() <= lineCount && !(sketch.across & orbit.across) &&
                      !(sketch.down & orbit.down);
    const int crossings =
        sketch.Size() == 0 ? 1 : std::popcount(MaskOf(orbit.strokes.front()) & sketch.Points());
    weights.push_back(fits ? kCrossingWeights[crossings] : 0);
  }
  if (std::ranges::none_of(weights, std::identity())) return false;
  for (const Stroke& stroke : orbits[dice.Weighted(weights)].strokes) sketch.Add(stroke);
  return true;
}

bool IsConnected(const Sketch& sketch) {
  Mask reached = MaskOf(sketch.strokes.front());
  for (Mask before = 0; reached != before;) {
    before = reached;
    for (const Stroke& stroke : sketch.strokes) {
      if (reached & MaskOf(stroke)) reached |= MaskOf(stroke);
    }
  }
  return reached == sketch.Points();
}

// Enough loops to weave the lines together, and few that hang on by one number.
bool IsWoven(const Sketch& sketch) {
  const int loops = std::popcount(sketch.Crossings()) - (sketch.Size() - 1);
  const auto looseEnds = std::ranges::count_if(sketch.strokes, [&](const Stroke& stroke) {
    return std::has_single_bit(MaskOf(stroke) & sketch.Crossings());
  });
  return loops >= sketch.Size() / 5 && looseEnds <= std::max(2, sketch.Size() / 3);
}

// It reaches all sides of its box and has its weight within a third of a step of the middle.
bool IsBalanced(const Sketch& sketch, const Style& style) {
  Point lowest{style.width, style.height};
  Point highest;
  Point sum;
  int count = 0;
  for (const Stroke& stroke : sketch.strokes) {
    for (int i = 0; i < stroke.length; ++i, ++count) {
      const auto [column, row] = stroke.At(i);
      lowest = {std::min(lowest.column, column), std::min(lowest.row, row)};
      highest = {std::max(highest.column, column), std::max(highest.row, row)};
      sum = {sum.column + column, sum.row + row};
    }
  }
  const auto isCentred = [count](int total, int last) {
    return std::abs(2 * total - last * count) <= count * 2 / 3;
  };
  return lowest == Point{} && highest == Point{style.width - 1, style.height - 1} &&
         isCentred(sum.column, highest.column) && isCentred(sum.row, highest.row);
}

// Long strokes span a box more easily, so left alone they would win more than their share.
bool HasFewLongStrokes(const Sketch& sketch, int longPercent) {
  return std::ranges::count(sketch.strokes, kLongLength, &Stroke::length) * 100 <=
         sketch.Size() * longPercent * 3 / 2;
}

// One of the eight symmetries of the square: mirror the columns, mirror the rows, then swap the two.
Figure Transformed(const Figure& figure, int symmetry) {
  const bool flipsColumns = symmetry & 1;
  const bool flipsRows = symmetry & 2;
  const bool swaps = symmetry & 4;
  Point lowest{kLatticeSide, kLatticeSide};
  Point highest;
  for (const Stroke& stroke : figure) {
    for (const Point point : {stroke.start, stroke.At(stroke.length - 1)}) {
      lowest = {std::min(lowest.column, point.column), std::min(lowest.row, point.row)};
      highest = {std::max(highest.column, point.column), std::max(highest.row, point.row)};
    }
  }
  const auto image = [&](Point point) {
    const Point moved{flipsColumns ? highest.column - point.column : point.column - lowest.column,
                      flipsRows ? highest.row - point.row : point.row - lowest.row};
    return swaps ? Point{moved.row, moved.column} : moved;
  };
  Figure images;
  for (const Stroke& stroke : figure) {
    const Point first = image(stroke.start);
    const Point last = image(stroke.At(stroke.length - 1));
    images.push_back({first.column == last.column, std::min(first, last), stroke.length});
  }
  std::ranges::sort(images);
  return images;
}

}  // namespace

Figure Canonical(const Figure& figure) {
  constexpr int kSymmetries = 8;
  Figure least = Transformed(figure, 0);
  for (int symmetry = 1; symmetry < kSymmetries; ++symmetry)
    least = std::min(least, Transformed(figure, symmetry));
  return least;
}

std::optional<Figure> DrawFigure(int lineCount, int longPercent, Dice& dice) {
  const auto style = DrawStyle(lineCount, dice);
  if (!style) return std::nullopt;
  const auto shortOrbits = AllOrbits(*style, kShortLength);
  const auto longOrbits = AllOrbits(*style, kLongLength);

  for (int i = 0; i < kTriesPerStyle; ++i) {
    Sketch sketch;
    for (bool hasGrown = true; hasGrown;) {
      hasGrown = dice.Percent(longPercent) && Extend(sketch, longOrbits, lineCount, dice);
      if (!hasGrown) hasGrown = Extend(sketch, shortOrbits, lineCount, dice);
    }
    if (sketch.Size() == lineCount && IsConnected(sketch) && IsWoven(sketch) && IsBalanced(sketch, *style) &&
        HasFewLongStrokes(sketch, longPercent)) {
      std::ranges::sort(sketch.strokes);
      return sketch.strokes;
    }
  }
  return std::nullopt;
}

}  // namespace sumweave::levelgen
