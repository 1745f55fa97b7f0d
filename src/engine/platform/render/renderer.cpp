#include "engine/platform/render/renderer.h"

#include <functional>
#include <ranges>
#include <utility>

#include "engine/platform/render/compositor.h"
#include "engine/platform/render/damage.h"

namespace sumweave {
namespace {

// The rasters kept take at most as much memory as this many frames.
constexpr std::size_t kCacheBudgetInFrames = 4;

}  // namespace

Renderer::Renderer(SystemFonts& fonts, Vec2 canvasSize, Vec2Int frameSize)
    : m_Cache(fonts), m_CanvasSize(canvasSize), m_Frame(frameSize) {}

void Renderer::Resize(Vec2Int frameSize) {
  if (frameSize != m_Frame.Size()) m_Frame = Bitmap(frameSize);
  m_Canvas.reset();
  m_IsBlank = true;
  m_Backdrops.Forget();
}

void Renderer::PaintInto(PixelView canvas, bool isFresh) {
  if (canvas.Size() != FrameSize()) m_Backdrops.Forget();
  m_IsBlank |= isFresh || !m_Canvas || canvas.Size() != m_Canvas->Size();
  m_Canvas = canvas;
  m_Frame = Bitmap();
}

std::vector<PixelRect> Renderer::Render(const DrawList& list) {
  PaintSnapshots(list);
  const std::vector<const DrawCommand*> changed = ChangedCommands(m_Shown, list);
  if (changed.empty() && !m_IsBlank) return {};
  std::vector<PixelRect> painted =
      PaintOver(Canvas(), std::exchange(m_IsBlank, false), changed, list, &m_Backdrops);
  const Vec2Int size = FrameSize();
  m_Cache.EndFrame(static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel) * kCacheBudgetInFrames);
  m_Snapshots.MarkShown(list);
  m_Snapshots.EndFrame();
  m_Shown = list;
  return painted;
}

std::vector<PixelRect> Renderer::PaintOver(PixelView frame, bool isBlank,
                                           std::span<const DrawCommand* const> changed, const DrawList& list,
                                           Backdrops* backdrops) {
  const LayerBuilder builder = Builder();
  Damage damage;
  if (isBlank) damage.Add(frame.Bounds());
  for (const DrawCommand* command : changed) damage.Add(builder.Reach(*command));
  const std::vector<PixelRect>& areas = damage.Areas();

  std::vector<char> isChanged(backdrops ? list.size() : 0);
  const auto isInList = [&](const DrawCommand* command) {
    return std::less_equal<>()(list.data(), command) && std::less<>()(command, list.data() + list.size());
  };
  for (const DrawCommand* command : changed) {
    if (backdrops && isInList(command)) isChanged[static_cast<std::size_t>(command - list.data())] = true;
  }

  // Each area needs the layers from the first command above its backdrop, or all of them. Only backdrops
  // already kept are checked against the commands' reaches.
  std::vector<PixelRect> reaches;
  const bool isChecking = backdrops && !backdrops->IsEmpty();
  if (isChecking) {
    reaches.reserve(list.size());
    for (const DrawCommand& command : list) reaches.push_back(builder.Reach(command));
  }
  const std::vector<std::size_t> needs =
      backdrops ? backdrops->Plan(areas, frame.Bounds(), {list, reaches, isChanged})
                : std::vector<std::size_t>(areas.size());
  std::vector<Layer> layers;
  std::vector<std::size_t> layerCommands;
  // Where every area is painted afresh from all its layers, nothing needs the reaches again.
  const bool isPlain = !backdrops || backdrops->IsPlain();
  const auto build = [&](std::size_t command) {
    if (std::optional<Layer> layer = builder.Build(list[command])) {
      layers.push_back(std::move(*layer));
      layerCommands.push_back(command);
    }
  };
  if (isPlain && !isChecking) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (damage.Overlaps(builder.Reach(list[i]))) build(i);
    }
  } else {
    if (!isChecking) {
      reaches.reserve(list.size());
      for (const DrawCommand& command : list) reaches.push_back(builder.Reach(command));
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto isNeededBy = [&](std::size_t area) {
        return i >= needs[area] && areas[area].Overlaps(reaches[i]);
      };
      const auto isReached = [&](const PixelRect& area) { return area.Overlaps(reaches[i]); };
      if (std::ranges::any_of(std::views::iota(std::size_t{0}, areas.size()), isNeededBy) ||
          std::ranges::any_of(backdrops->Reach(), isReached))
        build(i);
    }
  }
  m_Cache.FinishSprites();

  Compositor compositor(frame);
  if (!backdrops) {
    for (const PixelRect& area : areas) compositor.Repaint(area, layers);
    return areas;
  }
  const PaintedList painted{list, reaches, isChanged, layers, layerCommands};
  for (std::size_t i = 0; i < areas.size(); ++i) backdrops->Repaint(compositor, i, painted);
  backdrops->EndFrame();
  return areas;
}

// A snapshot is mostly what the frame shows already, and is painted as the frame would be: over a copy of
// it, where the two differ.
void Renderer::PaintSnapshots(const DrawList& list) {
  for (const DrawCommand& command : list) {
    const auto* mesh = std::get_if<MeshDraw>(&command.content);
    if (!mesh || !mesh->snapshot || m_Snapshots.Has(*mesh->snapshot)) continue;
    // Snapshots that only it shows are left out of it: the builder lacks them.
    const DrawList& shown = mesh->snapshot->list;
    Bitmap picture = m_IsBlank ? Bitmap(FrameSize()) : Bitmap(Canvas());
    PaintOver(picture.View(), m_IsBlank,
              m_IsBlank ? std::vector<const DrawCommand*>() : ChangedCommands(m_Shown, shown), shown,
              nullptr);
    m_Snapshots.Keep(mesh->snapshot, std::move(picture));
  }
}

void Renderer::ForgetUnused(std::uint64_t frame) {
  // What the frame shows is what a change to it will need first.
  const LayerBuilder builder = Builder();
  for (const DrawCommand& command : m_Shown) {
    if (!builder.Reach(command).IsEmpty()) builder.Build(command);
  }
  m_Cache.ForgetUnusedSince(frame);
}

void Renderer::Prepare(std::span<const ScaledSprite> sprites) {
  const LayerBuilder builder = Builder();
  m_Cache.HoldWhile([&] {
    for (const auto& [sprite, scale] : sprites)
      m_Cache.OfSprite(*sprite, builder.ToRasterSize(sprite->size * scale));
  });
  m_Cache.FinishSpritesLater();
}

void Renderer::Prepare(DrawCommand command) {
  // Whatever it draws once it has come to rest.
  command.isResizing = false;
  m_Cache.HoldWhile([&] { Builder().Build(command); });
  m_Cache.FinishSpritesLater();
}

}  // namespace sumweave
