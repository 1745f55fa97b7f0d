#include "engine/platform/render/raster_cache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/render/image_files.h"
#include "engine/platform/render/pixel_quad.h"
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
// Filtered pictures are kept for small things that loop, such as the children of a pulsing button: each at
// most the size of a large icon, and forgotten when no frame of the last few seconds of movement showed them.
constexpr int kLargestFilteredArea = 96 * 96;
constexpr std::uint64_t kFramesToKeepFiltered = 240;
constexpr std::uint64_t kFramesBetweenForgetting = 64;
// Smaller rasters are sampled as quickly as their visible squares would be found.
constexpr std::int64_t kSmallestWithSquares = 32 * 32;
// Tables of the pictures' layouts, kept while frames use them.
constexpr std::size_t kMostTables = 512;
// A stretched picture is kept up to the size of a button, as many as fit in this budget.
constexpr std::int64_t kLargestStretched = 128 * 128;
constexpr std::size_t kStretchedBudget = 1024 * 1024;
// A sprite whose rows have no gap this wide has its rows painted whole.
constexpr int kNarrowestKeptGap = 16;
// Rasters of filtered pictures kept from one frame for the next to unpack into, rather than each made anew:
// those of a pulse's label and icons.
constexpr std::size_t kMostSpareUnpacked = 24;

// Equal numbers, 0 and -0 among them, have equal bits.
std::uint64_t BitsOf(float value) { return std::bit_cast<std::uint32_t>(value + 0.0f); }

std::uint64_t HashOf(std::uint64_t source, const Picture& picture, const Affine& map, const PixelRect& area) {
  std::uint64_t hash = MixedHash(MixedHash(source, picture.ColumnTable()->hash), picture.RowTable()->hash);
  for (const float number : {map.xAxis.x, map.xAxis.y, map.yAxis.x, map.yAxis.y, map.origin.x, map.origin.y})
    hash = MixedHash(hash, BitsOf(number));
  for (const int edge : {area.left, area.top, area.right, area.bottom})
    hash = MixedHash(hash, static_cast<std::uint64_t>(edge));
  return hash;
}

// Sets `out[i]` to white of the alpha `alphas[i]`, sixteen at a time: interleaved with themselves twice, the
// alphas fill every channel.
void WhiteOf(std::span<const std::uint8_t> alphas, Pixel* out) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  using Halves = std::uint16_t __attribute__((vector_size(16)));
  // Eight pixels, from their alphas each given twice.
  const auto put = [](Bytes pairs, Pixel* eight) {
    const auto halves = reinterpret_cast<Halves>(pairs);
    const auto first =
        reinterpret_cast<PixelQuad>(__builtin_shuffle(halves, Halves{0, 8, 1, 9, 2, 10, 3, 11}));
    const auto last =
        reinterpret_cast<PixelQuad>(__builtin_shuffle(halves, Halves{4, 12, 5, 13, 6, 14, 7, 15}));
    std::memcpy(eight, &first, sizeof first);
    std::memcpy(eight + kQuadLength, &last, sizeof last);
  };
  std::size_t i = 0;
  for (; i + sizeof(Bytes) <= alphas.size(); i += sizeof(Bytes)) {
    Bytes bytes;
    std::memcpy(&bytes, alphas.data() + i, sizeof bytes);
    put(__builtin_shuffle(bytes, Bytes{0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23}), out + i);
    put(__builtin_shuffle(bytes, Bytes{8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31}),
        out + i + 8);
  }
  for (; i < alphas.size(); ++i) out[i] = alphas[i] * 0x01010101u;
}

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

RasterCache::RasterCache(SystemFonts& fonts, std::size_t filteredBudget)
    : m_Fonts(fonts), m_Plain{Bitmap({1, 1}, kWhitePixel), {0, 0, 1, 1}}, m_FilteredBudget(filteredBudget) {}

const Raster& RasterCache::Lookup(auto& entries, const auto& key, auto rasterise) {
  const auto [found, isNew] = entries.try_emplace(key);
  Entry& entry = found->second;
  if (isNew) {
    entry.raster = rasterise();
    entry.raster.id = ++m_LastId;
    m_ByteCount += entry.raster.ByteCount();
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
    if (m_IsHolding && !std::exchange(entry.isHeld, true)) m_HeldByteCount += raster.ByteCount();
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
  raster.rowExtents = raster.bitmap.FindRowExtents();
  raster.extent = ExtentOf(raster.rowExtents);
  // Only a gap wide enough to be worth passing over is kept, as in the middle of a frame.
  raster.rowGaps = raster.bitmap.FindRowGaps();
  const auto isWide = [](const RowExtent& gap) { return gap.right - gap.left >= kNarrowestKeptGap; };
  if (std::ranges::none_of(raster.rowGaps, isWide)) raster.rowGaps = {};
  raster.alikeColumns = raster.bitmap.FindAlikeColumns();
  // Should it be turned, what it leaves empty, as between the points of a star, costs nothing to paint.
  if (raster.bitmap.Bounds().Area() >= kSmallestWithSquares) {
    raster.visible = VisibleSquares(raster.bitmap);
    raster.rowValues = RowValuesIfBanded(raster.bitmap);
    raster.alphas = AlphasIfWhite(raster.bitmap);
    raster.reach = ReachFromMiddle(raster.rowExtents, raster.bitmap.Size());
    raster.shownWithinReach =
        raster.visible.ShareShowingWithin(ToVec2(raster.bitmap.Size()) * 0.5f, *raster.reach);
  }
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
      Fill(*raster, std::move(*rasters[i]));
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
      Fill(entry.raster, std::move(*raster));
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

const Raster* RasterCache::Drawn(const Sprite& sprite, Vec2Int size) const {
  const auto found = m_Sprites.find({&sprite, size});
  return found != m_Sprites.end() && IsDrawn(found->second.raster) ? &found->second.raster : nullptr;
}

void RasterCache::Fill(Raster& blank, Raster drawn) {
  drawn.id = blank.id;
  ++m_Era;
  // The drawing is of the blank's size, but may bring its alphas too.
  m_ByteCount = m_ByteCount - blank.ByteCount() + drawn.ByteCount();
  blank = std::move(drawn);
}

bool RasterCache::IsDrawn(const Raster& raster) const {
  return std::ranges::none_of(m_Unfinished,
                              [&](const auto& unfinished) { return unfinished.second == &raster; }) &&
         std::ranges::none_of(m_Drawings, [&](const Drawing& drawing) {
           return &m_Sprites.at(drawing.key).raster == &raster;
         });
}

const Raster* RasterCache::OfFiltered(const Picture& picture, const Affine& frameToPicture,
                                      const PixelRect& area) {
  const std::uint64_t source = picture.Source().id;
  if (source == 0 || area.IsEmpty() || area.Area() > kLargestFilteredArea) return nullptr;
  const std::uint64_t hash = HashOf(source, picture, frameToPicture, area);
  if (const auto found = m_Filtered.find(hash); found != m_Filtered.end()) {
    const FilteredKey& key = found->second.key;
    const auto isSameTable = [](const SharedTable& kept, const SharedTable& shown) {
      return kept == shown || kept->entries == shown->entries;
    };
    const bool isSame = key.source == source && isSameTable(key.columns, picture.ColumnTable()) &&
                        isSameTable(key.rows, picture.RowTable()) && key.frameToPicture == frameToPicture &&
                        key.area == area;
    if (!isSame) return nullptr;
    found->second.usedInFrame = m_Frame;
    return &Unpacked(found->second);
  }

  // What is not drawn yet is blank. Anything else is kept the first time it is filtered, so that a loop's
  // second cycle copies it already. What only a dialog's opening shows costs little more to keep than to
  // paint, and is forgotten as it goes stale.
  const std::size_t largest = static_cast<std::size_t>(area.Area()) * sizeof(Pixel);
  // When the budget is spent, what has not been shown for a while makes room, but the maps are not searched
  // for it more than once a frame.
  if (m_FilteredByteCount + largest > m_FilteredBudget && m_LastForgetting < m_Frame) ForgetStaleFiltered();
  if (m_FilteredByteCount + largest > m_FilteredBudget || !IsDrawn(picture.Source())) return nullptr;

  Bitmap bitmap(area.Size());
  for (int y = 0; y < area.Height(); ++y) {
    picture.SampleRow(frameToPicture, {area.left, area.top + y}, {bitmap.Row(y), std::size_t(area.Width())});
  }
  Filtered& filtered = m_Filtered[hash];
  filtered.key = {source, picture.ColumnTable(), picture.RowTable(), frameToPicture, area};
  filtered.usedInFrame = m_Frame;
  return &Keep(filtered, std::move(bitmap));
}

const Raster& RasterCache::Keep(Filtered& filtered, Bitmap bitmap) {
  const std::span pixels(bitmap.Row(0), static_cast<std::size_t>(bitmap.Size().x) * bitmap.Size().y);
  const bool isWhite = std::ranges::all_of(pixels, IsWhite);
  if (isWhite) {
    filtered.alphas.resize(pixels.size());
    std::ranges::transform(pixels, filtered.alphas.begin(), [](Pixel pixel) { return pixel >> 24; });
  }
  const Raster& raster = isWhite
                             ? *m_Unpacked.emplace_back(std::make_unique<Raster>(Raster{std::move(bitmap)}))
                             : (filtered.raster = Raster{std::move(bitmap)});
  m_FilteredByteCount += filtered.ByteCount();
  return raster;
}

const Raster& RasterCache::Unpacked(const Filtered& filtered) {
  if (filtered.alphas.empty()) return filtered.raster;
  Raster& raster = *m_Unpacked.emplace_back(SpareOfSize(filtered.key.area.Size()));
  WhiteOf(filtered.alphas, raster.bitmap.Row(0));
  return raster;
}

std::unique_ptr<Raster> RasterCache::SpareOfSize(Vec2Int size) {
  if (m_SpareUnpacked.empty()) return std::make_unique<Raster>(Raster{Bitmap(size)});
  // A loop's sizes change a little from frame to frame: the one that is closest without being smaller is
  // reshaped without allocating.
  const std::size_t wanted = static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel);
  const auto fits = [&](const std::unique_ptr<Raster>& raster) {
    return raster->bitmap.ByteCount() >= wanted;
  };
  const auto byBytes = [](const std::unique_ptr<Raster>& a, const std::unique_ptr<Raster>& b) {
    return a->bitmap.ByteCount() < b->bitmap.ByteCount();
  };
  auto spare = std::ranges::max_element(m_SpareUnpacked, byBytes);
  for (auto it = m_SpareUnpacked.begin(); it != m_SpareUnpacked.end(); ++it) {
    if (fits(*it) && !byBytes(*spare, *it)) spare = it;
  }
  std::unique_ptr<Raster> raster = std::move(*spare);
  *spare = std::move(m_SpareUnpacked.back());
  m_SpareUnpacked.pop_back();
  raster->bitmap.Reshape(size);
  return raster;
}

void RasterCache::KeepSpareUnpacked() {
  // The newest first: the next frame of a loop is likely to need the sizes of this one.
  while (!m_Unpacked.empty() && m_SpareUnpacked.size() < kMostSpareUnpacked) {
    m_SpareUnpacked.push_back(std::move(m_Unpacked.back()));
    m_Unpacked.pop_back();
  }
  m_Unpacked.clear();
}

void RasterCache::ForgetFiltered() {
  m_SpareUnpacked.clear();
  m_Filtered.clear();
  m_FilteredByteCount = 0;
}

void RasterCache::ForgetStaleFiltered() {
  m_LastForgetting = m_Frame;
  if (m_Frame > kFramesToKeepFiltered) ForgetFilteredUnusedSince(m_Frame - kFramesToKeepFiltered);
}

void RasterCache::ForgetUnusedSince(std::uint64_t frame) {
  FinishSprites();
  const auto isUnused = [&](const auto& item) {
    const Entry& entry = item.second;
    if (entry.isHeld || entry.usedInFrame >= frame) return false;
    m_ByteCount -= entry.raster.ByteCount();
    return true;
  };
  if (std::erase_if(m_Sprites, isUnused) + std::erase_if(m_Texts, isUnused) > 0) ++m_Era;
  const auto isStretchedUnused = [&](const auto& item) {
    if (item.second.usedInFrame >= frame) return false;
    m_StretchedByteCount -= item.second.raster.ByteCount();
    return true;
  };
  if (std::erase_if(m_Stretched, isStretchedUnused) > 0) ++m_Era;
  ForgetFilteredUnusedSince(frame);
  m_SpareUnpacked.clear();
}

const SharedTable& RasterCache::TableOf(int sourceLength, const AxisLayout& axis, RowExtent alike) {
  const auto key = std::tuple(sourceLength, axis.length, axis.firstBorder, axis.lastBorder, axis.isTiled,
                              alike.left, alike.right);
  auto& [table, usedInFrame] = m_Tables[key];
  if (!table) table = MakePictureTable(sourceLength, axis, alike);
  usedInFrame = m_Frame;
  return table;
}

Picture RasterCache::PictureOf(const Raster& raster, const AxisLayout& across, const AxisLayout& down) {
  const Vec2Int size = raster.bitmap.Size();
  return Picture(raster, TableOf(size.x, across, raster.alikeColumns), TableOf(size.y, down, {}));
}

Picture RasterCache::PictureOf(const Raster& raster) {
  const Vec2Int size = raster.bitmap.Size();
  return PictureOf(raster, {size.x}, {size.y});
}

const Raster* RasterCache::OfStretched(const Picture& picture) {
  const Raster& source = picture.Source();
  const Vec2Int size = picture.Size();
  if (picture.HasPlainColumns() || source.id == 0 || std::int64_t{size.x} * size.y > kLargestStretched)
    return nullptr;
  StretchedKey key{source.id, picture.ColumnTable(), picture.RowTable()};
  if (const auto found = m_Stretched.find(key); found != m_Stretched.end()) {
    found->second.usedInFrame = m_Frame;
    return &found->second.raster;
  }
  // A raster handed out blank has no pixels to stretch yet.
  const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel);
  if (m_StretchedByteCount + bytes > kStretchedBudget || !IsDrawn(source)) return nullptr;
  if (std::ranges::find(m_StretchAskedBefore, key) == m_StretchAskedBefore.end()) {
    if (std::ranges::find(m_StretchAsked, key) == m_StretchAsked.end())
      m_StretchAsked.push_back(std::move(key));
    return nullptr;
  }

  Raster stretched{Bitmap(size), picture.OpaqueCore()};
  for (int y = 0; y < size.y; ++y) {
    Pixel* row = stretched.bitmap.Row(y);
    const Pixel* fetched = picture.Fetch({0, y}, {row, static_cast<std::size_t>(size.x)});
    if (fetched != row) std::copy_n(fetched, size.x, row);
  }
  m_StretchedByteCount += stretched.ByteCount();
  Entry& entry = m_Stretched[std::move(key)];
  entry.raster = std::move(stretched);
  entry.usedInFrame = m_Frame;
  return &entry.raster;
}

void RasterCache::ForgetFilteredUnusedSince(std::uint64_t frame) {
  std::erase_if(m_Tables, [&](const auto& item) { return item.second.second < frame; });
  std::erase_if(m_Filtered, [&](const auto& item) {
    const bool isForgotten = item.second.usedInFrame < frame;
    if (isForgotten) m_FilteredByteCount -= item.second.ByteCount();
    return isForgotten;
  });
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
  const auto found =
      m_Texts.find(std::tuple(text.typeface, size, spread, std::u32string_view(text.text.Get())));
  if (found != m_Texts.end()) {
    found->second.usedInFrame = m_Frame;
    return found->second.raster;
  }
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
      if (!entry.isHeld) bytesByFrame[entry.usedInFrame] += entry.raster.ByteCount();
    }
    for (const auto& [key, entry] : m_Texts) bytesByFrame[entry.usedInFrame] += entry.raster.ByteCount();

    std::uint64_t oldestKept = 0;
    for (const auto& [frame, bytes] : bytesByFrame) {
      if (m_ByteCount <= byteBudget || frame == m_Frame) break;
      m_ByteCount -= bytes;
      oldestKept = frame + 1;
    }
    const auto isStale = [&](const auto& item) { return item.second.usedInFrame < oldestKept; };
    const std::size_t forgotten =
        std::erase_if(m_Sprites, [&](const auto& item) { return !item.second.isHeld && isStale(item); }) +
        std::erase_if(m_Texts, isStale);
    if (forgotten > 0) ++m_Era;
  }
  KeepSpareUnpacked();
  std::swap(m_StretchAskedBefore, m_StretchAsked);
  m_StretchAsked.clear();
  if (m_Frame % kFramesBetweenForgetting == 0) ForgetStaleFiltered();
  // Each frame of a zoom lays its pictures out anew.
  if (m_Tables.size() > kMostTables)
    std::erase_if(m_Tables, [&](const auto& item) { return item.second.second < m_Frame; });
  ++m_Frame;
}

}  // namespace sumweave
