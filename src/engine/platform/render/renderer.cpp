#include "engine/platform/render/renderer.h"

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
  m_IsBlank = true;
}

std::vector<PixelRect> Renderer::Render(const DrawList& list) {
  PaintSnapshots(list);
  const LayerBuilder builder = Builder();
  const std::vector<const DrawCommand*> changed = ChangedCommands(m_Shown, list);
  if (changed.empty() && !m_IsBlank) return {};

  Damage damage;
  if (std::exchange(m_IsBlank, false)) damage.Add(m_Frame.Bounds());
  for (const DrawCommand* command : changed) damage.Add(builder.Reach(*command));

  std::vector<Layer> layers;
  for (const DrawCommand& command : list) {
    if (!damage.Overlaps(builder.Reach(command))) continue;
    if (std::optional<Layer> layer = builder.Build(command)) layers.push_back(std::move(*layer));
  }
  m_Cache.FinishSprites();
  Compositor compositor(m_Frame);
  for (const PixelRect& area : damage.Areas()) compositor.Repaint(area, layers);

  m_Cache.EndFrame(m_Frame.ByteCount() * kCacheBudgetInFrames);
  m_Snapshots.MarkShown(list);
  m_Snapshots.EndFrame();
  m_Shown = list;
  return damage.Areas();
}

void Renderer::PaintSnapshots(const DrawList& list) {
  for (const DrawCommand& command : list) {
    const auto* mesh = std::get_if<MeshDraw>(&command.content);
    if (!mesh || !mesh->snapshot || m_Snapshots.Has(*mesh->snapshot)) continue;
    // Its own commands may not show snapshots: the builder leaves out those that it lacks.
    const LayerBuilder builder = Builder();
    std::vector<Layer> layers;
    for (const DrawCommand& shown : mesh->snapshot->list) {
      if (std::optional<Layer> layer = builder.Build(shown)) layers.push_back(std::move(*layer));
    }
    m_Cache.FinishSprites();
    Bitmap picture(m_Frame.Size());
    Compositor(picture, 0).Repaint(picture.Bounds(), layers);
    m_Snapshots.Keep(mesh->snapshot, std::move(picture));
  }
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
