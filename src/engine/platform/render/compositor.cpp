#include "engine/platform/render/compositor.h"

#include <cmath>
#include <utility>

#include "engine/platform/render/spans.h"

namespace sumweave {
namespace {

constexpr Pixel kBackdrop = 0xFF000000;
// Painting around a smaller opaque patch costs more than painting under it.
constexpr int kSmallestCover = 96 * 96;

Vec2 CenterOf(int x, int y) { return ToVec2({x, y}) + Vec2{0.5f, 0.5f}; }

// The first pixel whose centre lies at or beyond `coordinate`, so that triangles which share an edge paint
// each pixel once.
int FirstCovered(float coordinate, int least, int most) {
  return static_cast<int>(std::fmin(std::fmax(std::ceil(coordinate - 0.5f), least), most));
}

float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// Neither masked, greyed, graded nor hiding anything: laid over as it is, or tinted.
bool IsPlain(const Layer& layer) {
  return !layer.mask && layer.grey <= 0 && !layer.gradient && layer.opaque.IsEmpty();
}

// A turned white picture is sampled on its alphas alone, and laid over from them.
bool IsLaidFromAlphas(const Layer& layer) {
  return std::holds_alternative<Layer::Transformed>(layer.placement) && IsPlain(layer) &&
         layer.picture.HasAlphas() && !layer.picture.Source().IsBanded();
}

// Whether the layer's pixels are only tinted by one colour and blended, which may happen in one pass. What is
// opaque is rather copied where it is.
bool IsTintedOver(const Layer& layer) { return IsPlain(layer) && layer.color != Color{}; }

// The samples of a turned layer's row from the frame's `pixel` on, walked from where its rows begin.
Picture::SampleLine RowOf(const Layer::Transformed& placement, Vec2Int pixel) {
  return Picture::RowOf(placement.frameToPicture, {placement.rowsFrom, pixel.y})
      .Along(pixel.x - placement.rowsFrom);
}

// The samples of a row of `count` pixels from the frame's `pixel` that lie within `radius` of the picture's
// `middle`, by their indices, with one to spare at each end for rounding.
std::pair<int, int> ChordOf(const Affine& frameToPicture, Vec2 middle, float radius, Vec2Int pixel,
                            int count) {
  // The squared distance of the sample `t` from the middle is a t² + 2 b t + c, within the circle where it is
  // at most the radius squared.
  const Vec2 start = frameToPicture.Point(ToVec2(pixel) + Vec2{0.5f, 0.5f}) - middle;
  const Vec2 step = frameToPicture.xAxis;
  const double a = double{step.x} * step.x + double{step.y} * step.y;
  const double b = double{start.x} * step.x + double{start.y} * step.y;
  const double c = double{start.x} * start.x + double{start.y} * start.y - double{radius} * radius;
  const double discriminant = b * b - a * c;
  if (a <= 0 || discriminant < 0) return {0, a <= 0 ? count : 0};
  const double root = std::sqrt(discriminant);
  const double first = std::floor((-b - root) / a) - 1;
  const double end = std::ceil((-b + root) / a) + 2;
  return {static_cast<int>(std::clamp(first, 0.0, double(count))),
          static_cast<int>(std::clamp(end, 0.0, double(count)))};
}

// Whether they are only tinted by one colour, masked and blended, as a shine crossing a badge is, which may
// happen in one pass too.
bool IsMaskedOver(const Layer& layer) { return layer.mask && layer.grey <= 0 && !layer.gradient; }

// The mask's pixels from the frame's pixel `start` on.
const Pixel* MaskAt(const Layer& layer, Vec2Int start) {
  const Vec2Int inMask = start - layer.mask->corner;
  return layer.mask->bitmap->Row(inMask.y) + inMask.x;
}

Color Weighted(const Color& a, const Color& b, const Color& c, Vec2 weights) {
  const auto channel = [&](float Color::*of) {
    return a.*of + (b.*of - a.*of) * weights.x + (c.*of - a.*of) * weights.y;
  };
  return {channel(&Color::r), channel(&Color::g), channel(&Color::b), channel(&Color::a)};
}

// Of the runs of a row from `start`, what lies where the mask's row lets anything through. The runs are cut
// rather than the row, so that what is left of them samples as it did.
void CutToMask(const Layer::Mask& mask, Vec2Int start, std::vector<Picture::SampleRun>& runs) {
  const int inMask = start.y - mask.corner.y;
  if (mask.rows.empty() || inMask < 0 || inMask >= std::ssize(mask.rows)) return;
  const RowExtent& extent = mask.rows[static_cast<std::size_t>(inMask)];
  const int left = mask.corner.x + extent.left - start.x;
  const int right = mask.corner.x + extent.right - start.x;
  std::size_t kept = 0;
  for (const auto& [first, count] : runs) {
    const int from = std::max(first, left);
    const int to = std::min(first + count, right);
    if (from < to) runs[kept++] = {from, to - from};
  }
  runs.resize(kept);
}

}  // namespace

Compositor::Compositor(PixelView target, Vec2Int corner, Scratch& scratch)
    : m_Target(target), m_Corner(corner), m_Scratch(scratch) {
  const auto width = static_cast<std::size_t>(target.Size().x);
  if (m_Scratch.pixels.size() < width) m_Scratch.pixels.resize(width);
  if (m_Scratch.alphas.size() < width) m_Scratch.alphas.resize(width);
}

Compositor::Compositor(PixelView target, Vec2Int corner) : Compositor(target, corner, m_Own) {}

void Compositor::Repaint(const PixelRect& area, std::span<const Layer> layers) {
  // What an opaque layer hides entirely needs no backdrop.
  const bool isCovered = std::ranges::any_of(
      layers, [&](const Layer& layer) { return layer.opaque.Intersection(area) == area; });
  if (!isCovered) {
    for (int y = area.top; y < area.bottom; ++y) std::fill_n(Out({area.left, y}), area.Width(), kBackdrop);
  }
  PaintOver(area, layers);
}

void Compositor::PaintOver(const PixelRect& area, std::span<const Layer> layers) {
  std::vector<const Layer*>& covers = m_Scratch.covers;
  covers.clear();
  for (const Layer& layer : layers) {
    if (layer.opaque.Area() >= kSmallestCover && layer.opaque.Overlaps(area)) covers.push_back(&layer);
  }
  std::span<const Layer* const> above = covers;
  for (const Layer& layer : layers) {
    if (!above.empty() && above.front() == &layer) above = above.subspan(1);
    const auto* turned = std::get_if<Layer::Transformed>(&layer.placement);
    PaintAround(layer, area.Intersection(layer.bounds), above, turned ? turned->rowsFrom : 0);
  }
}

void Compositor::Copy(const Bitmap& pixels, Vec2Int corner, const PixelRect& area) {
  for (int y = area.top; y < area.bottom; ++y)
    std::copy_n(pixels.Row(y - corner.y) + (area.left - corner.x), area.Width(), Out({area.left, y}));
}

bool Compositor::CanCopyUnder(const PixelRect& area, std::span<const Layer> layers) {
  const auto isCover = [&](const Layer& layer) {
    return layer.opaque.Area() >= kSmallestCover && layer.opaque.Overlaps(area);
  };
  return !layers.empty() && IsLaidFromAlphas(layers.front()) && std::ranges::none_of(layers, isCover);
}

void Compositor::CopyUnder(const Bitmap& pixels, Vec2Int corner, const PixelRect& area, const Layer& layer) {
  const PixelRect laid = area.Intersection(layer.bounds);
  if (laid.IsEmpty()) return Copy(pixels, corner, area);
  const AlphaRows rows = AlphaRowsOf(layer, std::get<Layer::Transformed>(layer.placement));
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* under = pixels.Row(y - corner.y) + (area.left - corner.x);
    if (y < laid.top || y >= laid.bottom) {
      std::copy_n(under, area.Width(), Out({area.left, y}));
      continue;
    }
    const int before = laid.left - area.left;
    std::copy_n(under, before, Out({area.left, y}));
    LayAlphasRow(layer, rows, laid, y, under + before);
    std::copy_n(under + before + laid.Width(), area.right - laid.right, Out({laid.right, y}));
  }
}

void Compositor::PaintAround(const Layer& layer, const PixelRect& area, std::span<const Layer* const> covers,
                             int rowsFrom) {
  if (area.IsEmpty()) return;
  const auto cover =
      std::ranges::find_if(covers, [&](const Layer* other) { return other->opaque.Overlaps(area); });
  if (cover == covers.end()) {
    return std::visit(
        [&]<typename Placement>(const Placement& placement) {
          if constexpr (std::is_same_v<Placement, Layer::Transformed>) {
            Paint(layer, area, Layer::Transformed{placement.frameToPicture, rowsFrom});
          } else {
            Paint(layer, area, placement);
          }
        },
        layer.placement);
  }

  const PixelRect hidden = (*cover)->opaque.Intersection(area);
  // What lies right of the patch is walked from its edge.
  const PixelRect right{hidden.right, hidden.top, area.right, hidden.bottom};
  PaintAround(layer, {area.left, area.top, area.right, hidden.top}, {cover + 1, covers.end()}, rowsFrom);
  PaintAround(layer, {area.left, hidden.top, hidden.left, hidden.bottom}, {cover + 1, covers.end()},
              rowsFrom);
  PaintAround(layer, right, {cover + 1, covers.end()}, right.left);
  PaintAround(layer, {area.left, hidden.bottom, area.right, area.bottom}, {cover + 1, covers.end()},
              rowsFrom);
}

// A row that the next repeats is shaded once for both. Any other with a plain tint is tinted as it is laid
// over, in one pass, as most text and icons are. What is opaque of a layer that shows its pixels as they are,
// as a button's face, is fetched straight into the target.
void Compositor::Paint(const Layer& layer, const PixelRect& area, const Layer::Snapped& placement) {
  const std::span scratch(m_Scratch.pixels.data(), area.Width());
  const bool rowsMayRepeat = !layer.gradient && !layer.mask;
  const bool isTintedOver = IsTintedOver(layer);
  const bool isMaskedOver = IsMaskedOver(layer);
  const Pixel tint = Spans::PackedTint(layer.color);
  const bool isAsFetched = !layer.mask && layer.grey <= 0 && !layer.gradient && layer.color == Color{};
  const PixelRect solid = isAsFetched ? layer.opaque.Intersection(area) : PixelRect{};
  // Of the row whose shown runs are in the scratch.
  std::optional<std::pair<RowExtent, RowExtent>> runsFor;
  const Pixel* pixels = nullptr;
  for (int y = area.top; y < area.bottom; ++y) {
    const Vec2Int start = Vec2Int{area.left, y} - placement.corner;
    if (!solid.IsEmpty() && y >= solid.top && y < solid.bottom) {
      PutFetched(layer, area, solid, start, y, y > solid.top && layer.picture.RepeatsRowAbove(start.y));
      pixels = nullptr;
      continue;
    }
    if (pixels && rowsMayRepeat && layer.picture.RepeatsRowAbove(start.y)) {
      Put(layer, pixels, {area.left, y}, area.Width());
      continue;
    }
    const bool isRepeatedBelow = y + 1 < area.bottom && layer.picture.RepeatsRowAbove(start.y + 1);
    if (isTintedOver && !isRepeatedBelow && layer.picture.FetchesByRuns()) {
      // Rows alike at their ends and in their middles, as most of a frame's are, show the same runs.
      const std::pair limits = layer.picture.LimitsOfRow(start.y);
      if (limits != runsFor) layer.picture.FindShownRuns(start, area.Width(), m_Scratch.runs);
      runsFor = limits;
      TintShownRunsOver(layer, area, start, y, tint);
      pixels = nullptr;
      continue;
    }
    const Pixel* fetched = layer.picture.Fetch(start, scratch);
    if (isTintedOver && !isRepeatedBelow) {
      Spans::TintOver(fetched, Out({area.left, y}), area.Width(), tint);
      pixels = nullptr;
      continue;
    }
    if (isMaskedOver) {
      Spans::TintMaskOver(fetched, MaskAt(layer, {area.left, y}), Out({area.left, y}), area.Width(), tint);
      continue;
    }
    pixels = Shade(layer, fetched, area, y);
    Put(layer, pixels, {area.left, y}, area.Width());
  }
}

void Compositor::TintShownRunsOver(const Layer& layer, const PixelRect& area, Vec2Int start, int y,
                                   Pixel tint) {
  for (const auto& [first, count] : m_Scratch.runs) {
    const std::span scratch(m_Scratch.pixels.data(), static_cast<std::size_t>(count));
    const Pixel* fetched = layer.picture.Fetch(start + Vec2Int{first, 0}, scratch);
    Spans::TintOver(fetched, Out({area.left + first, y}), count, tint);
  }
}

void Compositor::PutFetched(const Layer& layer, const PixelRect& area, const PixelRect& solid, Vec2Int start,
                            int y, bool isRepeat) {
  const auto putAround = [&](int left, int right) {
    if (left >= right) return;
    const std::span scratch(m_Scratch.pixels.data(), static_cast<std::size_t>(right - left));
    Spans::Blend(layer.picture.Fetch(start + Vec2Int{left - area.left, 0}, scratch), Out({left, y}),
                 right - left);
  };
  putAround(area.left, solid.left);
  Pixel* out = Out({solid.left, y});
  const auto width = static_cast<std::size_t>(solid.Width());
  if (isRepeat) {
    std::copy_n(Out({solid.left, y - 1}), width, out);
  } else if (const Pixel* fetched =
                 layer.picture.Fetch(start + Vec2Int{solid.left - area.left, 0}, {out, width});
             fetched != out) {
    std::copy_n(fetched, width, out);
  }
  putAround(solid.right, area.right);
}

// Only the runs of a row that may show anything are sampled and painted: what is transparent leaves the frame
// as it is. A gradient's tint is spread over the whole row, so those rows are painted whole. A plain tint is
// laid over with the samples, as most turned pictures have one. A white picture, such as rays or a glow, is
// sampled on its alphas alone and laid over from them, with or without a tint.
void Compositor::Paint(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement) {
  // A raster whose rows are each one value is sampled quicker still from those values.
  if (IsLaidFromAlphas(layer)) return PaintAlphas(layer, area, placement);
  const bool isTintedOver = IsTintedOver(layer);
  const bool isMaskedOver = IsMaskedOver(layer);
  const Pixel tint = Spans::PackedTint(layer.color);
  for (int y = area.top; y < area.bottom; ++y) {
    const Picture::SampleLine row = RowOf(placement, {area.left, y});
    if (layer.gradient) {
      m_Scratch.runs.assign(1, {0, area.Width()});
    } else {
      layer.picture.FindVisibleRuns(row, area.Width(), m_Scratch.runs);
    }
    if (layer.mask) CutToMask(*layer.mask, {area.left, y}, m_Scratch.runs);
    for (const auto& [first, count] : m_Scratch.runs) {
      const PixelRect run{area.left + first, y, area.left + first + count, y + 1};
      layer.picture.Sample(row, first, std::span(m_Scratch.pixels.data(), count));
      if (isTintedOver) {
        Spans::TintOver(m_Scratch.pixels.data(), Out(run.Corner()), count, tint);
      } else if (isMaskedOver) {
        Spans::TintMaskOver(m_Scratch.pixels.data(), MaskAt(layer, run.Corner()), Out(run.Corner()), count,
                            tint);
      } else {
        Put(layer, Shade(layer, m_Scratch.pixels.data(), run, y), run.Corner(), count);
      }
    }
  }
}

void Compositor::PaintAlphas(const Layer& layer, const PixelRect& area, const Layer::Transformed& placement) {
  const AlphaRows rows = AlphaRowsOf(layer, placement);
  for (int y = area.top; y < area.bottom; ++y) LayAlphasRow(layer, rows, area, y, Out({area.left, y}));
}

Compositor::AlphaRows Compositor::AlphaRowsOf(const Layer& layer, const Layer::Transformed& placement) {
  // A few rows on, where what a row samples is worth fetching before it is read.
  constexpr float kRowsAhead = 4;
  const Vec2 down = placement.frameToPicture.yAxis * kRowsAhead;
  // Walking a row's squares costs about what sampling a quarter of them does, so within a circle where
  // fewer than that show nothing, all are sampled; what they sample of those is transparent, and leaves the
  // frame as it is.
  constexpr float kLeastShareNotShown = 0.25f;
  const Raster& source = layer.picture.Source();
  return {placement,
          Spans::PackedTint(layer.color),
          {static_cast<int>(std::lround(down.x)), static_cast<int>(std::lround(down.y))},
          ToVec2(layer.picture.Size()) * 0.5f,
          source.reach,
          !source.reach || 1 - source.shownWithinReach >= kLeastShareNotShown};
}

void Compositor::LayAlphasRow(const Layer& layer, const AlphaRows& rows, const PixelRect& area, int y,
                              const Pixel* under) {
  const Layer::Transformed& placement = rows.placement;
  const auto [from, to] = rows.reach ? ChordOf(placement.frameToPicture, rows.middle, *rows.reach + 1,
                                               {area.left, y}, area.Width())
                                     : std::pair{0, area.Width()};
  const Picture::SampleLine row = RowOf(placement, {area.left, y});
  Pixel* out = Out({area.left, y});
  int copied = 0;
  const auto lay = [&](int first, int count) {
    if (under != out) std::copy_n(under + copied, first - copied, out + copied);
    layer.picture.TintAlphasOver(row, first, under + first, std::span(out + first, count), rows.tint,
                                 rows.ahead, m_Scratch.alphas);
    copied = first + count;
  };
  // Sampled whole, the chord is one run.
  if (from < to && !rows.isWalked) {
    lay(from, to - from);
  } else if (from < to) {
    layer.picture.FindVisibleRuns(row.Along(from), to - from, m_Scratch.runs);
    for (const auto& [first, count] : m_Scratch.runs) lay(from + first, count);
  }
  if (under != out) std::copy_n(under + copied, area.Width() - copied, out + copied);
}

void Compositor::Paint(const Layer& layer, const PixelRect& area, const Layer::Mesh& mesh) {
  for (std::size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
    PaintTriangle(layer, area, mesh.vertices[i], mesh.vertices[i + 1], mesh.vertices[i + 2]);
  }
}

void Compositor::PaintTriangle(const Layer& layer, const PixelRect& area, Vertex a, Vertex b, Vertex c) {
  if (b.position.y < a.position.y) std::swap(a, b);
  if (c.position.y < b.position.y) std::swap(b, c);
  if (b.position.y < a.position.y) std::swap(a, b);
  const auto toWeights = Affine{b.position - a.position, c.position - a.position, a.position}.Inverse();
  if (!toWeights) return;
  const Affine toPicture = Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * *toWeights;
  const auto tintAt = [&](Vec2 point) {
    return layer.color * Weighted(a.color, b.color, c.color, toWeights->Point(point));
  };

  const int bottom = FirstCovered(c.position.y, area.top, area.bottom);
  for (int y = FirstCovered(a.position.y, area.top, area.bottom); y < bottom; ++y) {
    const float middle = y + 0.5f;
    const float longEdge = EdgeAt(a.position, c.position, middle);
    const float shortEdge = middle < b.position.y ? EdgeAt(a.position, b.position, middle)
                                                  : EdgeAt(b.position, c.position, middle);
    const int left = FirstCovered(std::min(longEdge, shortEdge), area.left, area.right);
    const int count = FirstCovered(std::max(longEdge, shortEdge), area.left, area.right) - left;
    if (count <= 0) continue;

    Pixel* pixels = m_Scratch.pixels.data();
    layer.picture.Sample(toPicture.Point(CenterOf(left, y)), toPicture.xAxis, std::span(pixels, count));
    Spans::Tint(pixels, pixels, count, tintAt(CenterOf(left, y)), tintAt(CenterOf(left + count, y)));
    Put(layer, pixels, {left, y}, count);
  }
}

const Pixel* Compositor::Shade(const Layer& layer, const Pixel* pixels, const PixelRect& area, int y) {
  Pixel* scratch = m_Scratch.pixels.data();
  if (layer.grey > 0) Spans::Grey(std::exchange(pixels, scratch), scratch, area.Width(), layer.grey);

  const auto tintAt = [&](int x) {
    if (!layer.gradient) return layer.color;
    return Lerp(layer.color, layer.gradient->endColor,
                layer.gradient->frameToProgress.Point(CenterOf(x, y)).x);
  };
  if (layer.gradient || layer.color != Color{}) {
    Spans::Tint(std::exchange(pixels, scratch), scratch, area.Width(), tintAt(area.left), tintAt(area.right));
  }
  return pixels;
}

void Compositor::Put(const Layer& layer, const Pixel* pixels, Vec2Int start, int count) {
  if (layer.mask) {
    Pixel* scratch = m_Scratch.pixels.data();
    if (pixels != scratch) std::copy_n(std::exchange(pixels, scratch), count, scratch);
    Spans::Mask(MaskAt(layer, start), scratch, count);
  }

  Pixel* out = Out(start);
  const PixelRect solid = layer.opaque.Intersection(PixelRect::At(start, {count, 1}));
  if (solid.IsEmpty()) return Spans::Blend(pixels, out, count);
  const int first = solid.left - start.x;
  const int end = solid.right - start.x;
  Spans::Blend(pixels, out, first);
  std::copy(pixels + first, pixels + end, out + first);
  Spans::Blend(pixels + end, out + end, count - end);
}

}  // namespace sumweave
