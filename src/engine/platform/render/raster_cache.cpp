#include "engine/platform/render/raster_cache.h"

#include "engine/core/log.h"
#include "engine/platform/render/image_files.h"
#include "engine/platform/text/system_fonts.h"

namespace sumweave {
namespace {

constexpr float kMostMagnified = 1.2f;
constexpr float kMostReduced = 0.5f;
// Font sizes and outlines are told apart down to this fraction of a pixel.
constexpr float kStepsPerPixel = 8;

}  // namespace

RasterCache::RasterCache(SystemFonts& fonts)
    : m_Fonts(fonts), m_Plain{Bitmap({1, 1}, kWhitePixel), {0, 0, 1, 1}} {}

const Raster& RasterCache::Lookup(auto& entries, const auto& key, auto rasterise) {
  const auto [found, isNew] = entries.try_emplace(key);
  Entry& entry = found->second;
  if (isNew) {
    entry.raster = rasterise();
    m_ByteCount += entry.raster.bitmap.ByteCount();
  }
  entry.usedInFrame = m_Frame;
  return entry.raster;
}

const Raster& RasterCache::OfSprite(const Sprite& sprite, Vec2Int size) {
  return Lookup(m_Sprites, std::pair(&sprite, size), [&] {
    std::optional<Bitmap> bitmap = RasteriseSvg(sprite.file, size);
    if (!bitmap) LogWarning("The sprite \"{}\" could not be drawn", sprite.name);
    Raster raster{bitmap ? std::move(*bitmap) : Bitmap(size)};
    raster.opaqueCore = raster.bitmap.FindOpaqueCore();
    return raster;
  });
}

const Raster* RasterCache::FindNear(const Sprite& sprite, Vec2 size) {
  const auto suits = [](float wanted, float present) {
    return wanted <= present * kMostMagnified && wanted >= present * kMostReduced;
  };
  for (auto it = m_Sprites.lower_bound({&sprite, {}}); it != m_Sprites.end() && it->first.first == &sprite;
       ++it) {
    const Vec2 present = ToVec2(it->first.second);
    if (suits(size.x, present.x) && suits(size.y, present.y)) return &OfSprite(sprite, it->first.second);
  }
  return nullptr;
}

const Raster& RasterCache::OfText(const TextDraw& text, float scale) {
  const int size = ToPixel(text.size * scale * kStepsPerPixel);
  const int spread = ToPixel(text.spread * scale * kStepsPerPixel);
  return Lookup(m_Texts, std::tuple(text.typeface, size, spread, text.text), [&] {
    return m_Fonts.Rasterise(text.text, text.typeface, size / kStepsPerPixel, spread / kStepsPerPixel);
  });
}

void RasterCache::EndFrame(std::size_t byteBudget) {
  if (m_ByteCount > byteBudget) {
    std::map<std::uint64_t, std::size_t> bytesByFrame;
    for (const auto& [key, entry] : m_Sprites)
      bytesByFrame[entry.usedInFrame] += entry.raster.bitmap.ByteCount();
    for (const auto& [key, entry] : m_Texts)
      bytesByFrame[entry.usedInFrame] += entry.raster.bitmap.ByteCount();

    std::uint64_t oldestKept = 0;
    for (const auto& [frame, bytes] : bytesByFrame) {
      if (m_ByteCount <= byteBudget || frame == m_Frame) break;
      m_ByteCount -= bytes;
      oldestKept = frame + 1;
    }
    const auto isStale = [&](const auto& item) { return item.second.usedInFrame < oldestKept; };
    std::erase_if(m_Sprites, isStale);
    std::erase_if(m_Texts, isStale);
  }
  ++m_Frame;
}

}  // namespace sumweave
