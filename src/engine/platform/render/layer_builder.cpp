#include "engine/platform/render/layer_builder.h"

#include "engine/platform/render/raster_cache.h"
#include "engine/platform/render/snapshot_rasters.h"

namespace sumweave {
namespace {

// Snapping and filtering can each carry a picture a little beyond its rectangle.
constexpr int kReachMargin = 2;
constexpr int kLargestRaster = 4096;
constexpr int kLargestPicture = 1 << 15;
constexpr float kLargestFontSize = 1024;
constexpr float kTolerance = 1e-3f;

Vec2Int Limited(Vec2Int size, int largest) {
  return {std::clamp(size.x, 1, largest), std::clamp(size.y, 1, largest)};
}

bool IsUpright(const Affine& map) {
  return std::abs(map.xAxis.y) <= kTolerance * std::abs(map.xAxis.x) &&
         std::abs(map.yAxis.x) <= kTolerance * std::abs(map.yAxis.y);
}

// The scale at which to rasterise something whose scale is changing. There are few, so each serves for many
// frames, and a pop that overshoots and settles at 1 needs only the raster that it ends with.
float SteadyScale(float scale) {
  constexpr float kOvershoot = 1.25f;
  constexpr float kSmallest = 0.5f;
  return std::max(std::exp2(std::ceil(std::log2(scale / kOvershoot))), kSmallest);
}

float LargerScale(const Affine& map) { return std::max(map.Scale().x, map.Scale().y); }

// Maps a picture of `size`, y down, onto `rect`, y up.
Affine PictureToRect(Vec2Int size, const Rect& rect) {
  return {{rect.Width() / size.x, 0}, {0, -rect.Height() / size.y}, {rect.min.x, rect.max.y}};
}

// The pixels whose samples may read the circle of the picture's pixels about `middle`, as mapped.
PixelRect CircleBounds(const Affine& pictureToFrame, Vec2 middle, float radius) {
  // A sample reads the pixels whose centres lie within one pixel of it across and down.
  const float reached = radius + 1;
  const Affine& map = pictureToFrame;
  const Vec2 half =
      Vec2{std::hypot(map.xAxis.x, map.yAxis.x), std::hypot(map.xAxis.y, map.yAxis.y)} * reached;
  const Vec2 centre = map.Point(middle);
  return PixelRect::Nearest({centre - half, centre + half}).Grown(1);
}

// Rows are walked from where the layer's bounds begin, and then the bounds are cut to the circle that a
// round picture fills: rays and glows show nothing in their corners, which as they turn sweep a square half
// as large again as the circle.
void CutToCircle(Layer& layer, Layer::Transformed& turned) {
  turned.rowsFrom = layer.bounds.left;
  const std::optional<float> reach = layer.picture.Source().reach;
  const std::optional<Affine> pictureToFrame = turned.frameToPicture.Inverse();
  if (!reach || !pictureToFrame || !layer.picture.ShowsRasterPlainly()) return;
  const Vec2 middle = ToVec2(layer.picture.Size()) * 0.5f;
  layer.bounds = layer.bounds.Intersection(CircleBounds(*pictureToFrame, middle, *reach));
}

Layer Snapped(Picture picture, Vec2Int corner) {
  const PixelRect bounds = PixelRect::At(corner, picture.Size());
  const PixelRect opaque = picture.OpaqueCore().Moved(corner);
  return {std::move(picture), Layer::Snapped{corner}, bounds, opaque};
}

std::optional<Layer> Transformed(Picture picture, const Affine& pictureToFrame) {
  const std::optional<Affine> inverse = pictureToFrame.Inverse();
  if (!inverse) return std::nullopt;
  const PixelRect bounds = PixelRect::Nearest(pictureToFrame.Bounds({{}, ToVec2(picture.Size())})).Grown(1);

  PixelRect opaque;
  const PixelRect core = picture.OpaqueCore().Grown(-1);
  if (IsUpright(pictureToFrame) && !core.IsEmpty()) {
    const Rect coreRect{ToVec2(core.Corner()), ToVec2(core.Corner() + core.Size())};
    opaque = PixelRect::Nearest(pictureToFrame.Bounds(coreRect)).Grown(-kReachMargin);
  }
  return Layer{std::move(picture), Layer::Transformed{*inverse}, bounds, opaque};
}

// Where an upright sprite lands. One that stretches for free has each edge rounded, so that neighbours meet
// exactly; any other has its size rounded, so that it keeps one raster as it moves.
PixelRect Snap(const Rect& exact, bool stretches) {
  // Rules and underlines must be equally thick wherever they lie.
  constexpr float kThickestLine = 6;
  if (stretches && std::min(exact.Width(), exact.Height()) > kThickestLine) {
    const PixelRect nearest = PixelRect::Nearest(exact);
    return PixelRect::At(nearest.Corner(), Limited(nearest.Size(), kLargestPicture));
  }
  const Vec2Int size = Limited(ToPixel(exact.Size()), kLargestPicture);
  return PixelRect::At(ToPixel(exact.Center() - ToVec2(size) / 2), size);
}

std::optional<Layer::Gradient> GradientOf(const SpriteDraw& draw, const Rect& rect, const Affine& toFrame) {
  if (!draw.endColor) return std::nullopt;
  Affine progressToRect = PictureToRect({1, 1}, rect);
  if (draw.isGradientVertical) std::swap(progressToRect.xAxis, progressToRect.yAxis);
  return Layer::Gradient{*draw.endColor, (toFrame * progressToRect).Inverse().value_or(Affine{})};
}

// How much larger than its own size a mesh shows its sprite, where it shows it largest.
float MeshScale(const MeshDraw& draw) {
  float largest = 0;
  for (std::size_t i = 0; i + 2 < draw.vertices.size(); i += 3) {
    const Vertex &a = draw.vertices[i], &b = draw.vertices[i + 1], &c = draw.vertices[i + 2];
    const Affine inSprite{(b.uv - a.uv) * draw.sprite->size, (c.uv - a.uv) * draw.sprite->size};
    if (const std::optional<Affine> inverse = inSprite.Inverse()) {
      const Vec2 scale = (Affine{b.position - a.position, c.position - a.position} * *inverse).Scale();
      largest = std::max(largest, std::min(scale.x, scale.y));
    }
  }
  return largest;
}

// The map from a picture of `size` to the mesh's space, when the mesh is two untinted triangles that lay the
// picture out by one affine map.
std::optional<Affine> FlatQuad(const MeshDraw& draw, Vec2 size) {
  constexpr float kClose = 1e-3f;
  if (draw.vertices.size() != 6) return std::nullopt;
  const auto& v = draw.vertices;
  if (!std::ranges::all_of(v, [](const Vertex& vertex) { return vertex.color == Color{}; }))
    return std::nullopt;
  const Affine inPicture{(v[1].uv - v[0].uv) * size, (v[2].uv - v[0].uv) * size, v[0].uv * size};
  const std::optional<Affine> toPicture = inPicture.Inverse();
  if (!toPicture) return std::nullopt;
  const Affine pictureToMesh =
      Affine{v[1].position - v[0].position, v[2].position - v[0].position, v[0].position} * *toPicture;
  for (const Vertex& vertex : v) {
    if (Distance(pictureToMesh.Point(vertex.uv * size), vertex.position) > kClose * size.x)
      return std::nullopt;
  }
  return pictureToMesh;
}

// Whether a turned picture may show anything in the pixels from `left` to `right` of row `y`: a sample mixes
// the four pixels around it, so it may where the centre of a pixel maps to within half a pixel of the
// picture, and a margin takes in the rounding of the samples' fixed point.
bool MayShowInRow(const Layer::Transformed& turned, Vec2Int size, int y, int left, int right) {
  constexpr float kMargin = 1;
  const Vec2 start = turned.frameToPicture.Point(ToVec2({left, y}) + Vec2{0.5f, 0.5f});
  const Vec2 step = turned.frameToPicture.xAxis;
  float first = 0;
  float last = static_cast<float>(right - left - 1);
  for (const auto& [from, by, length] :
       {std::tuple(start.x, step.x, size.x), std::tuple(start.y, step.y, size.y)}) {
    const float low = -kMargin;
    const float high = static_cast<float>(length) + kMargin;
    if (std::abs(by) < 1e-6f) {
      if (from < low || from > high) return false;
      continue;
    }
    const float toLow = (low - from) / by;
    const float toHigh = (high - from) / by;
    first = std::max(first, std::min(toLow, toHigh));
    last = std::min(last, std::max(toLow, toHigh));
  }
  return first <= last + kMargin;
}

// Whether a masked layer may show anything: only where its mask is not transparent, and, of a turned picture,
// where the picture lies. Elsewhere the mask or the picture leaves the frame as it is, so a layer that
// doesn't meet its mask, as a badge's shine that crosses only the empty corners of the badge's square, paints
// nothing and changes nothing.
bool MeetsMask(const Layer& layer) {
  const Layer::Mask& mask = *layer.mask;
  const std::span<const RowExtent> rows = mask.rows;
  const PixelRect& bounds = layer.bounds;
  const auto* turned = std::get_if<Layer::Transformed>(&layer.placement);
  const int bottom = std::min(bounds.bottom, mask.corner.y + static_cast<int>(rows.size()));
  for (int y = std::max(bounds.top, mask.corner.y); y < bottom; ++y) {
    const RowExtent& inMask = rows[static_cast<std::size_t>(y - mask.corner.y)];
    const int left = std::max(bounds.left, mask.corner.x + inMask.left);
    const int right = std::min(bounds.right, mask.corner.x + inMask.right);
    if (left < right && (!turned || MayShowInRow(*turned, layer.picture.Size(), y, left, right))) return true;
  }
  return false;
}

bool IsSameTable(const SharedTable& a, const SharedTable& b) { return a == b || a->entries == b->entries; }

}  // namespace

bool operator==(const SnappedLook& a, const SnappedLook& b) {
  const auto isSameGradient = [](const Layer::Gradient& x, const Layer::Gradient& y) {
    return x.endColor == y.endColor && x.frameToProgress == y.frameToProgress;
  };
  return a.raster == b.raster && a.corner == b.corner && a.bounds == b.bounds && a.color == b.color &&
         a.grey == b.grey && a.gradient.has_value() == b.gradient.has_value() &&
         (!a.gradient || isSameGradient(*a.gradient, *b.gradient)) && IsSameTable(a.columns, b.columns) &&
         IsSameTable(a.rows, b.rows);
}

LayerBuilder::LayerBuilder(RasterCache& cache, Vec2 canvasSize, Vec2Int frameSize,
                           const SnapshotRasters* snapshots)
    : m_Cache(cache),
      m_Snapshots(snapshots),
      m_CanvasToFrame{
          {frameSize.x / canvasSize.x, 0}, {0, -frameSize.y / canvasSize.y}, ToVec2(frameSize) / 2},
      m_PixelsPerUnit(frameSize.y / canvasSize.y),
      m_Frame(PixelRect::At({}, frameSize)) {}

Vec2Int LayerBuilder::ToRasterSize(Vec2 size) const {
  return Limited(ToPixel(size * m_PixelsPerUnit), kLargestRaster);
}

PixelRect LayerBuilder::Reach(const DrawCommand& command) const {
  if (command.clip.IsEmpty()) return {};
  return PixelRect::Nearest((m_CanvasToFrame * command.toCanvas).Bounds(command.rect))
      .Grown(kReachMargin)
      .Intersection(PixelRect::Nearest(m_CanvasToFrame.Bounds(command.clip)))
      .Intersection(MaskReach(command))
      .Intersection(m_Frame);
}

PixelRect LayerBuilder::MaskPlace(const DrawCommand& command) const {
  const PixelRect place = Snap(m_CanvasToFrame.Bounds(command.mask->bounds), false);
  return PixelRect::At(place.Corner(), Limited(place.Size(), kLargestRaster));
}

// A mask lets nothing through where its sprite is transparent, as around the shape of a badge, so what it
// masks is neither painted nor counted as changed there. Until the sprite is drawn, its whole place counts.
PixelRect LayerBuilder::MaskReach(const DrawCommand& command) const {
  if (!command.mask || !command.mask->sprite) return m_Frame;
  const PixelRect place = MaskPlace(command);
  const Raster* raster = m_Cache.Drawn(*command.mask->sprite, place.Size());
  return raster ? raster->extent.Moved(place.Corner()) : place;
}

std::optional<SnappedLook> LayerBuilder::LookOf(const Layer& layer) const {
  const auto* snapped = std::get_if<Layer::Snapped>(&layer.placement);
  // The plain pixel is the only raster of the cache without an id; those that have none else, such as a
  // filtered picture's, last a frame.
  constexpr std::uint64_t kPlain = ~std::uint64_t{0};
  const Raster& raster = layer.picture.Source();
  const std::uint64_t id = &raster == &m_Cache.Plain() ? kPlain : raster.id;
  if (!snapped || layer.mask || id == 0) return std::nullopt;
  return SnappedLook{id,
                     layer.picture.ColumnTable(),
                     layer.picture.RowTable(),
                     snapped->corner,
                     layer.bounds,
                     layer.color,
                     layer.grey,
                     layer.gradient};
}

std::optional<Layer> LayerBuilder::Build(const DrawCommand& command, const PixelRect& reach) const {
  if (command.rect.IsEmpty() || !command.toCanvas.Inverse()) return std::nullopt;
  std::optional<Layer> layer =
      std::visit([&](const auto& draw) { return Build(command, draw); }, command.content);
  if (!layer) return std::nullopt;

  layer->color = command.color;
  // A mask's reach shrinks to its shape once its sprite is drawn, which may be since.
  layer->bounds = layer->bounds.Intersection(command.mask ? Reach(command) : reach);
  if (auto* turned = std::get_if<Layer::Transformed>(&layer->placement)) CutToCircle(*layer, *turned);
  if (command.mask && command.mask->sprite) {
    const PixelRect place = MaskPlace(command);
    const Raster& raster = m_Cache.OfSprite(*command.mask->sprite, place.Size());
    layer->mask = Layer::Mask{&raster.bitmap, place.Corner(), raster.rowExtents};
    // Until the mask's sprite is drawn, all of its place counts.
    layer->isMaskedOut = !raster.rowExtents.empty() && !MeetsMask(*layer);
  }
  const bool isSolid =
      !layer->mask && layer->color.a >= 1 && (!layer->gradient || layer->gradient->endColor.a >= 1);
  layer->opaque = isSolid ? layer->opaque.Intersection(layer->bounds) : PixelRect{};
  return layer;
}

std::optional<Layer> LayerBuilder::Build(const DrawCommand& command, const SpriteDraw& draw) const {
  const Affine toFrame = m_CanvasToFrame * command.toCanvas;
  const bool stretches = !draw.sprite || draw.sprite->slice;
  const float steadyScale = SteadyScale(LargerScale(command.toCanvas));
  // A sliced sprite that only changes its size keeps its raster, and can stay sharp. One that changes its
  // scale a little while upright, as a pulse does, stretches a raster of its steady scale between its
  // borders, which costs no filtering: only its corners keep their size for as long as it moves. Further off,
  // as a dialog pops open, the corners would look too large, and it is filtered.
  constexpr float kStretchableScale = 0.1f;
  const bool keepsRaster = !draw.sprite || (stretches && command.toCanvas.Scale() == Vec2{1, 1});
  const bool stretchesRaster = command.isResizing && !keepsRaster && stretches && IsUpright(toFrame) &&
                               std::abs(LargerScale(command.toCanvas) / steadyScale - 1) <= kStretchableScale;
  const bool isSteady = !command.isResizing || keepsRaster || stretchesRaster;

  std::optional<Layer> layer;
  if (isSteady && IsUpright(toFrame)) {
    const PixelRect place = Snap(toFrame.Bounds(command.rect), stretches);
    const float steadyPixels = steadyScale * m_PixelsPerUnit;
    Picture picture = stretchesRaster ? PictureOf(draw, place.Size(), {steadyPixels, steadyPixels},
                                                  ToPixel(command.rect.Size() * steadyPixels))
                                      : PictureOf(draw, place.Size(), toFrame.Scale());
    // What moves on whole pixels at its size, as the hint button's tip hops, is stretched once.
    if (const Raster* stretched = command.isResizing ? nullptr : m_Cache.OfStretched(picture))
      picture.FetchFrom(*stretched);
    picture.Mirror(toFrame.xAxis.x<0, toFrame.yAxis.y> 0);
    layer = Snapped(std::move(picture), place.Corner());
  } else {
    const Vec2 scale = isSteady ? toFrame.Scale() : Vec2{steadyScale, steadyScale} * m_PixelsPerUnit;
    const Raster* near = isSteady || stretches
                             ? nullptr
                             : m_Cache.FindNear(*draw.sprite, command.rect.Size() * toFrame.Scale());
    Picture picture =
        near ? m_Cache.PictureOf(*near)
             : PictureOf(draw, Limited(ToPixel(command.rect.Size() * scale), kLargestPicture), scale);
    const Affine pictureToFrame = toFrame * PictureToRect(picture.Size(), command.rect);
    layer = Transformed(std::move(picture), pictureToFrame);
    if (layer && draw.sprite) layer = Reused(std::move(*layer));
  }
  if (layer) {
    layer->grey = draw.grey;
    layer->gradient = GradientOf(draw, command.rect, toFrame);
  }
  return layer;
}

// The layer lies where it would be painted, pixel on pixel, and each of its pixels is the one that filtering
// would give there.
Layer LayerBuilder::Reused(Layer layer) const {
  const Affine& frameToPicture = std::get<Layer::Transformed>(layer.placement).frameToPicture;
  if (const Raster* filtered = m_Cache.OfFiltered(layer.picture, frameToPicture, layer.bounds)) {
    layer.picture = m_Cache.PictureOf(*filtered);
    layer.placement = Layer::Snapped{layer.bounds.Corner()};
  }
  return layer;
}

Picture LayerBuilder::PictureOf(const SpriteDraw& draw, Vec2Int size, Vec2 pixelsPerUnit,
                                std::optional<Vec2Int> rasterSize) const {
  if (!draw.sprite) return m_Cache.PictureOf(m_Cache.Plain(), {size.x}, {size.y});
  const Sprite& sprite = *draw.sprite;
  const Edges slice = sprite.slice.value_or(Edges{});
  const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};

  // Borders that would overlap shrink in both directions alike, so that corners stay round.
  Vec2 scale = pixelsPerUnit * draw.sliceScale;
  const Vec2 needed = borders * scale;
  scale = scale / std::max({1.0f, needed.x / size.x, needed.y / size.y});

  // Without borders in a direction, the raster spans the whole length there.
  const Vec2Int spanned = rasterSize.value_or(size);
  rasterSize = ToPixel(sprite.size * scale);
  if (borders.x == 0 && !sprite.isTiled) rasterSize->x = spanned.x;
  if (borders.y == 0 && !sprite.isTiled) rasterSize->y = spanned.y;
  rasterSize = Limited(*rasterSize, kLargestRaster);

  const auto axis = [&](int length, float first, float last, float pixelsPerSpriteUnit) {
    return AxisLayout{length, ToPixel(first * pixelsPerSpriteUnit), ToPixel(last * pixelsPerSpriteUnit),
                      sprite.isTiled};
  };
  return m_Cache.PictureOf(m_Cache.OfSprite(sprite, *rasterSize),
                           axis(size.x, slice.left, slice.right, rasterSize->x / sprite.size.x),
                           axis(size.y, slice.top, slice.bottom, rasterSize->y / sprite.size.y));
}

std::optional<Layer> LayerBuilder::Build(const DrawCommand& command, const TextDraw& draw) const {
  const float shownScale = LargerScale(command.toCanvas);
  const float scale = std::min((command.isResizing ? SteadyScale(shownScale) : shownScale) * m_PixelsPerUnit,
                               kLargestFontSize / std::max(draw.size, 1.0f));
  const Raster& raster = m_Cache.OfText(draw, scale);
  if (raster.bitmap.Bounds().IsEmpty()) return std::nullopt;

  const Affine baselineToFrame =
      m_CanvasToFrame * command.toCanvas * Affine{{1 / scale, 0}, {0, -1 / scale}, draw.baseline};
  const float distortion = Distance(baselineToFrame.xAxis, {1, 0}) + Distance(baselineToFrame.yAxis, {0, 1});
  // Rounding the frame's size may leave its pixels not quite square, which is no reason to blur the text.
  constexpr float kUnnoticeable = 5e-3f;
  if (distortion < kUnnoticeable)
    return Snapped(m_Cache.PictureOf(raster), ToPixel(baselineToFrame.origin) - raster.anchor);
  std::optional<Layer> layer =
      Transformed(m_Cache.PictureOf(raster), baselineToFrame * Affine{.origin = -ToVec2(raster.anchor)});
  if (layer) layer = Reused(std::move(*layer));
  return layer;
}

std::optional<Layer> LayerBuilder::Build(const DrawCommand& command, const MeshDraw& draw) const {
  const Raster* raster = &m_Cache.Plain();
  const Affine toFrame = m_CanvasToFrame * command.toCanvas;
  if (draw.snapshot) {
    raster = m_Snapshots ? m_Snapshots->Find(*draw.snapshot) : nullptr;
    if (!raster) return std::nullopt;
    // A picture laid flat needs no triangles, and hides what lies beneath it.
    if (const std::optional<Affine> pictureToFrame = FlatQuad(draw, ToVec2(raster->bitmap.Size()))) {
      return Transformed(Picture(*raster), toFrame * *pictureToFrame);
    }
  } else if (draw.sprite) {
    const float scale = MeshScale(draw) * LargerScale(command.toCanvas);
    constexpr float kSmallest = 1.0f / 16;
    const float rounded = std::exp2(std::ceil(std::log2(std::max(scale * 0.9f, kSmallest))));
    raster = &m_Cache.OfSprite(*draw.sprite, ToRasterSize(draw.sprite->size * rounded));
  }

  Layer::Mesh mesh{draw.vertices};
  for (Vertex& vertex : mesh.vertices) {
    vertex.position = toFrame.Point(vertex.position);
    const bool isTextured = draw.sprite || draw.snapshot;
    vertex.uv = isTextured ? vertex.uv * ToVec2(raster->bitmap.Size()) : Vec2{0.5f, 0.5f};
  }
  return Layer{Picture(*raster), std::move(mesh), m_Frame};
}

}  // namespace sumweave
