#include "engine/platform/render/picture.h"

#include <functional>
#include <numeric>
#include <utility>

#include "engine/platform/render/pixel_quad.h"

namespace sumweave {
namespace {

std::vector<int> MakeEntries(int sourceLength, const AxisLayout& axis) {
  const int borders = axis.firstBorder + axis.lastBorder;
  const int sourceMiddle = std::max(sourceLength - borders, 1);
  const std::int64_t middle = axis.length - borders;
  // Between borders only whole tiles meet the far one cleanly, so they are squeezed or stretched a little.
  const std::int64_t tiles =
      axis.isTiled ? std::max<std::int64_t>((middle + sourceMiddle / 2) / sourceMiddle, 1) : 1;
  const std::int64_t travel = axis.isTiled && borders == 0 ? middle : tiles * sourceMiddle;

  // The k-th pixel of the middle shows the source's (2k + 1) * travel / (2 * middle), modulo its middle. That
  // quotient is carried from pixel to pixel rather than divided anew, since a table is made for every layer
  // of every frame.
  const std::int64_t denominator = 2 * std::max<std::int64_t>(middle, 1);
  const std::int64_t wholeStep = 2 * travel / denominator % sourceMiddle;
  const std::int64_t restStep = 2 * travel % denominator;
  std::int64_t whole = travel / denominator % sourceMiddle;
  std::int64_t rest = travel % denominator;

  std::vector<int> table(axis.length);
  // Most pictures show their raster pixel for pixel.
  if (axis.length == sourceLength) {
    std::iota(table.begin(), table.end(), 0);
    return table;
  }
  for (int i = 0; i < axis.length; ++i) {
    const int intoMiddle = i - axis.firstBorder;
    int source = i;
    if (intoMiddle >= 0 && intoMiddle >= middle) {
      source = sourceLength - (axis.length - i);
    } else if (intoMiddle >= 0 && axis.length != sourceLength) {
      source = axis.firstBorder + static_cast<int>(whole);
      whole += wholeStep;
      rest += restStep;
      if (rest >= denominator) rest -= denominator, ++whole;
      if (whole >= sourceMiddle) whole -= sourceMiddle;
    }
    table[i] = std::clamp(source, 0, sourceLength - 1);
  }
  return table;
}

// The longest run of a table's entries that lie in [first, end).
std::pair<int, int> LongestRunWithin(const PictureTable& table, int first, int end) {
  const std::vector<int>& entries = table.entries;
  const auto index = [&](auto it) { return static_cast<int>(it - entries.begin()); };
  // In a table that only rises, as most do, or only falls, they are all in one run.
  if (table.isRising) {
    const auto begin = std::ranges::lower_bound(entries, first);
    return {index(begin), index(std::lower_bound(begin, entries.end(), end))};
  }
  if (table.isFalling) {
    const auto begin = std::ranges::upper_bound(entries, end, std::greater{});
    return {index(begin), index(std::upper_bound(begin, entries.end(), first, std::greater{}))};
  }
  std::pair longest{0, 0};
  int start = 0;
  for (int i = 0; i < std::ssize(entries); ++i) {
    if (entries[i] < first || entries[i] >= end) start = i + 1;
    if (i + 1 - start > longest.second - longest.first) longest = {start, i + 1};
  }
  return longest;
}

std::int64_t ToFixed(float value) {
  constexpr float kFarthest = 1 << 24;
  return std::llround(std::fmin(std::fmax(value, -kFarthest), kFarthest) * 65536.0);
}

}  // namespace

SharedTable MakePictureTable(int sourceLength, const AxisLayout& axis) {
  PictureTable table{MakeEntries(sourceLength, axis)};
  table.isRising = std::ranges::is_sorted(table.entries);
  return std::make_shared<const PictureTable>(std::move(table));
}

Picture::Picture(const Raster& raster)
    : Picture(raster, {raster.bitmap.Size().x}, {raster.bitmap.Size().y}) {}

Picture::Picture(const Raster& raster, const AxisLayout& across, const AxisLayout& down)
    : Picture(raster, MakePictureTable(raster.bitmap.Size().x, across),
              MakePictureTable(raster.bitmap.Size().y, down)) {}

Picture::Picture(const Raster& raster, SharedTable columns, SharedTable rows)
    : m_Raster(&raster),
      m_ColumnTable(std::move(columns)),
      m_RowTable(std::move(rows)),
      m_HasPlainColumns(std::ssize(m_ColumnTable->entries) == raster.bitmap.Size().x) {}

void Picture::Mirror(bool horizontally, bool vertically) {
  const auto reversed = [](const PictureTable& table) {
    return std::make_shared<const PictureTable>(
        PictureTable{{table.entries.rbegin(), table.entries.rend()}, table.isFalling, table.isRising});
  };
  if (horizontally) m_ColumnTable = reversed(*m_ColumnTable);
  if (vertically) m_RowTable = reversed(*m_RowTable);
  m_HasPlainColumns &= !horizontally;
  m_HasFoundRuns &= !horizontally;
}

void Picture::FindRuns() const {
  // Shorter runs on average are quicker fetched one column at a time.
  constexpr std::size_t kShortestAverage = 6;
  m_HasFoundRuns = true;
  m_Runs.clear();
  for (int i = 0; i < std::ssize(m_ColumnTable->entries);) {
    const int source = m_ColumnTable->entries[i];
    const bool isRepeat =
        i + 1 == std::ssize(m_ColumnTable->entries) || m_ColumnTable->entries[i + 1] == source;
    const int step = isRepeat ? 0 : 1;
    int end = i + 1;
    while (end < std::ssize(m_ColumnTable->entries) &&
           m_ColumnTable->entries[end] == source + step * (end - i))
      ++end;
    m_Runs.push_back({i, source, isRepeat});
    if (m_Runs.size() * kShortestAverage > m_ColumnTable->entries.size()) return m_Runs.clear();
    i = end;
  }
}

PixelRect Picture::OpaqueCore() const {
  const PixelRect& core = m_Raster->opaqueCore;
  if (core.IsEmpty()) return {};
  const auto [left, right] = LongestRunWithin(*m_ColumnTable, core.left, core.right);
  const auto [top, bottom] = LongestRunWithin(*m_RowTable, core.top, core.bottom);
  return {left, top, right, bottom};
}

const Pixel* Picture::Fetch(Vec2Int start, std::span<Pixel> scratch) const {
  const Pixel* row = m_Raster->bitmap.Row(m_RowTable->entries[start.y]);
  if (m_HasPlainColumns) return row + start.x;
  if (!m_HasFoundRuns) FindRuns();
  if (!m_Runs.empty()) {
    auto run = std::ranges::upper_bound(m_Runs, start.x, {}, &Run::begin) - 1;
    for (int x = start.x, end = start.x + static_cast<int>(scratch.size()); x < end; ++run) {
      const int runEnd =
          run + 1 == m_Runs.end() ? static_cast<int>(m_ColumnTable->entries.size()) : run[1].begin;
      const int count = std::min(runEnd, end) - x;
      Pixel* out = scratch.data() + (x - start.x);
      if (run->isRepeat) {
        std::fill_n(out, count, row[run->source]);
      } else {
        std::copy_n(row + run->source + (x - run->begin), count, out);
      }
      x += count;
    }
    return scratch.data();
  }
  const int* column = m_ColumnTable->entries.data() + start.x;
  for (Pixel& pixel : scratch) pixel = row[*column++];
  return scratch.data();
}

Pixel Picture::At(int x, int y) const {
  const bool isInside = x >= 0 && y >= 0 && x < Size().x && y < Size().y;
  return isInside ? m_Raster->bitmap.Row(m_RowTable->entries[y])[m_ColumnTable->entries[x]] : 0;
}

void Picture::Sample(Vec2 start, Vec2 step, std::span<Pixel> out) const {
  const Bitmap& bitmap = m_Raster->bitmap;
  const Vec2Int size = Size();
  const int* columns = m_ColumnTable->entries.data();
  const int* rows = m_RowTable->entries.data();
  std::int64_t x = ToFixed(start.x - 0.5f);
  std::int64_t y = ToFixed(start.y - 0.5f);
  const std::int64_t stepX = ToFixed(step.x);
  const std::int64_t stepY = ToFixed(step.y);

  // The four pixels around a point, upper pair first.
  const auto nextSquare = [&]() __attribute__((always_inline)) {
    const std::int64_t left = x >> 16;
    const std::int64_t top = y >> 16;
    x += stepX;
    y += stepY;
    if (left >= 0 && top >= 0 && left + 1 < size.x && top + 1 < size.y) {
      const Pixel* upper = bitmap.Row(rows[top]);
      const Pixel* lower = bitmap.Row(rows[top + 1]);
      const int first = columns[left];
      const int second = columns[left + 1];
      return PixelQuad{upper[first], upper[second], lower[first], lower[second]};
    }
    if (left < -1 || top < -1 || left >= size.x || top >= size.y) return PixelQuad{};
    const auto i = static_cast<int>(left);
    const auto j = static_cast<int>(top);
    return PixelQuad{At(i, j), At(i + 1, j), At(i, j + 1), At(i + 1, j + 1)};
  };
  const auto fractions = [](std::int64_t first, std::int64_t stride) {
    return (static_cast<Pixel>(first) + PixelQuad{0, 1, 2, 3} * static_cast<Pixel>(stride)) >> 8 & 0xFF;
  };

  // Along a row of an upright picture, the two rows read and the weight between them stay the same, which
  // saves finding them for each pixel. The pixels are those that the general way below gives.
  const std::int64_t top = y >> 16;
  if (stepY == 0 && top >= 0 && top + 1 < size.y) {
    const Pixel* upper = bitmap.Row(rows[top]);
    const Pixel* lower = bitmap.Row(rows[top + 1]);
    const PixelQuad down = fractions(y, 0);
    CombineQuads(out.data(), out.data(), static_cast<int>(out.size()), [&](PixelQuad, PixelQuad) {
      const PixelQuad across = fractions(x, stepX);
      PixelQuad upperLeft{}, upperRight{}, lowerLeft{}, lowerRight{};
      for (int i = 0; i < kQuadLength; ++i) {
        const std::int64_t left = x >> 16;
        x += stepX;
        if (left >= 0 && left + 1 < size.x) {
          const int first = columns[left];
          const int second = columns[left + 1];
          upperLeft[i] = upper[first], upperRight[i] = upper[second];
          lowerLeft[i] = lower[first], lowerRight[i] = lower[second];
        } else if (left >= -1 && left < size.x) {
          const auto j = static_cast<int>(top);
          const auto k = static_cast<int>(left);
          upperLeft[i] = At(k, j), upperRight[i] = At(k + 1, j);
          lowerLeft[i] = At(k, j + 1), lowerRight[i] = At(k + 1, j + 1);
        }
      }
      return Mix(Mix(upperLeft, upperRight, across), Mix(lowerLeft, lowerRight, across), down);
    });
    return;
  }

  CombineQuads(out.data(), out.data(), static_cast<int>(out.size()), [&](PixelQuad, PixelQuad) {
    const PixelQuad across = fractions(x, stepX);
    const PixelQuad down = fractions(y, stepY);
    const PixelQuad a = nextSquare(), b = nextSquare(), c = nextSquare(), d = nextSquare();
    const auto corner = [&](int i) { return PixelQuad{a[i], b[i], c[i], d[i]}; };
    return Mix(Mix(corner(0), corner(1), across), Mix(corner(2), corner(3), across), down);
  });
}

}  // namespace sumweave
