#include "engine/platform/render/raster_cache.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/render/image_files.h"
#include "engine/platform/text/system_fonts.h"

namespace sumweave {
namespace {

constexpr float kMostMagnified = 1.2f;
constexpr float kMostReduced = 0.5f;
// Font sizes and outlines are told apart down to this fraction of a pixel.
constexpr float kStepsPerPixel = 8;
// Beside the main thread, when a frame shows several new sprites.
constexpr unsigned kMostHelpers = 3;
constexpr std::uint64_t kNeverShown = std::numeric_limits<std::uint64_t>::max();

// Runs `job(i)` for each i below `count`, sharing them out among the main thread and a few helpers.
void InParallel(std::size_t count, const auto& job) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i; (i = next++) < count;) job(i);
  };
  const unsigned processors = std::max(std::thread::hardware_concurrency(), 1u);
  const std::size_t helperCount = std::min<std::size_t>({count - 1, processors - 1, kMostHelpers});
  std::vector<std::jthread> helpers;
  for (std::size_t i = 0; i < helperCount; ++i) helpers.emplace_back(work);
  work();
}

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
  const SpriteKey key(&sprite, size);
  bool isNew = false;
  const Raster& raster = Lookup(m_Sprites, key, [&] {
    isNew = true;
    return Raster{Bitmap(size)};
  });
  if (isNew || m_IsHolding) {
    Entry& entry = m_Sprites.at(key);
    if (isNew) m_Unfinished.emplace_back(key, &entry.raster);
    if (m_IsHolding && !std::exchange(entry.isHeld, true)) m_HeldByteCount += raster.bitmap.ByteCount();
    // What is prepared ahead is not shown yet, so no frame waits for its drawing until one shows it.
    if (isNew && m_IsHolding) entry.usedInFrame = kNeverShown;
  }
  return raster;
}

// Touches nothing but what it is given, so that it can run on any thread.
std::optional<Raster> RasteriseSprite(const std::filesystem::path& file, Vec2Int size) {
  std::optional<Bitmap> bitmap = RasteriseSvg(file, size);
  if (!bitmap) return std::nullopt;
  Raster raster{std::move(*bitmap)};
  raster.opaqueCore = raster.bitmap.FindOpaqueCore();
  return raster;
}

void RasterCache::FinishSprites() {
  TakeDrawings(true);
  DrawUnfinished();
}

void RasterCache::DrawUnfinished() {
  if (m_Unfinished.empty()) return;
  std::vector<std::optional<Raster>> rasters(m_Unfinished.size());
  InParallel(m_Unfinished.size(), [&](std::size_t i) {
    const auto& [sprite, size] = m_Unfinished[i].first;
    rasters[i] = RasteriseSprite(sprite->file, size);
  });
  for (std::size_t i = 0; i < m_Unfinished.size(); ++i) {
    const auto& [key, raster] = m_Unfinished[i];
    if (rasters[i]) {
      *raster = std::move(*rasters[i]);
    } else {
      LogWarning("The sprite \"{}\" could not be drawn", key.first->name);
    }
  }
  m_Unfinished.clear();
}

void RasterCache::FinishSpritesLater() {
  // Only what is held is sure to be there when its drawing is done.
  const auto later = std::ranges::stable_partition(
      m_Unfinished, [&](const auto& unfinished) { return !m_Sprites.at(unfinished.first).isHeld; });
  for (const auto& [key, raster] : std::ranges::subrange(later.begin(), later.end())) {
    m_Drawings.push_back({key, std::async(std::launch::async, RasteriseSprite, key.first->file, key.second)});
  }
  m_Unfinished.erase(later.begin(), later.end());
  DrawUnfinished();
}

void RasterCache::TakeDrawings(bool isWaiting) {
  std::erase_if(m_Drawings, [&](Drawing& drawing) {
    Entry& entry = m_Sprites.at(drawing.key);
    const bool isShown = isWaiting && entry.usedInFrame == m_Frame;
    if (!isShown && drawing.raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return false;
    if (std::optional<Raster> raster = drawing.raster.get()) {
      entry.raster = std::move(*raster);
    } else {
      LogWarning("The sprite \"{}\" could not be drawn", drawing.key.first->name);
    }
    return true;
  });
}

void RasterCache::HoldWhile(const std::function<void()>& draw) {
  const bool wasHolding = std::exchange(m_IsHolding, true);
  draw();
  m_IsHolding = wasHolding;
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

void RasterCache::ForgetUnusedSince(std::uint64_t frame) {
  FinishSprites();
  const auto isUnused = [&](const auto& item) {
    const Entry& entry = item.second;
    if (entry.isHeld || entry.usedInFrame >= frame) return false;
    m_ByteCount -= entry.raster.bitmap.ByteCount();
    return true;
  };
  std::erase_if(m_Sprites, isUnused);
  std::erase_if(m_Texts, isUnused);
}

std::vector<Vec2Int> RasterCache::SizesOf(const Sprite& sprite) const {
  std::vector<Vec2Int> sizes;
  for (auto it = m_Sprites.lower_bound({&sprite, {}}); it != m_Sprites.end() && it->first.first == &sprite;
       ++it)
    sizes.push_back(it->first.second);
  return sizes;
}

const Raster& RasterCache::OfText(const TextDraw& text, float scale) {
  const int size = ToPixel(text.size * scale * kStepsPerPixel);
  const int spread = ToPixel(text.spread * scale * kStepsPerPixel);
  return Lookup(m_Texts, std::tuple(text.typeface, size, spread, text.text.Get()), [&] {
    return m_Fonts.Rasterise(text.text, text.typeface, size / kStepsPerPixel, spread / kStepsPerPixel);
  });
}

void RasterCache::EndFrame(std::size_t byteBudget) {
  FinishSprites();
  TakeDrawings(false);
  // What is held for the launch is no part of the budget.
  byteBudget += m_HeldByteCount;
  if (m_ByteCount > byteBudget) {
    std::map<std::uint64_t, std::size_t> bytesByFrame;
    for (const auto& [key, entry] : m_Sprites) {
      if (!entry.isHeld) bytesByFrame[entry.usedInFrame] += entry.raster.bitmap.ByteCount();
    }
    for (const auto& [key, entry] : m_Texts)
      bytesByFrame[entry.usedInFrame] += entry.raster.bitmap.ByteCount();

    std::uint64_t oldestKept = 0;
    for (const auto& [frame, bytes] : bytesByFrame) {
      if (m_ByteCount <= byteBudget || frame == m_Frame) break;
      m_ByteCount -= bytes;
      oldestKept = frame + 1;
    }
    const auto isStale = [&](const auto& item) { return item.second.usedInFrame < oldestKept; };
    std::erase_if(m_Sprites, [&](const auto& item) { return !item.second.isHeld && isStale(item); });
    std::erase_if(m_Texts, isStale);
  }
  ++m_Frame;
}

}  // namespace sumweave
