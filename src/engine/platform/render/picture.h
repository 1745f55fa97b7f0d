#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/platform/render/bitmap.h"
#include "engine/platform/render/pixel_quad.h"

namespace sumweave {

// How one direction of a raster is laid out over a length, in pixels.
struct AxisLayout {
  int length = 0;
  int firstBorder = 0;
  int lastBorder = 0;
  bool isTiled = false;  // what lies between the borders repeats instead of stretching
};

// Entries from `begin` on show the raster's columns from `source` on, one apart, or all the same one.
struct TableRun {
  int begin;
  int source;
  bool isRepeat;
};

// Mixes a value into a hash, for the keys of what is made once and kept.
inline std::uint64_t MixedHash(std::uint64_t hash, std::uint64_t value) {
  return hash ^ (value + 0x9E3779B97F4A7C15 + (hash << 6) + (hash >> 2));
}

// Which of a raster's columns, or rows, each column or row of a picture shows.
struct PictureTable {
  std::vector<int> entries;
  // Of the entries, found once with them.
  std::uint64_t hash = 0;
  // Each entry is at least, or at most, the one before.
  bool isRising = false;
  bool isFalling = false;
  // Its runs, where they are long enough to copy or fill faster than one by one; or else none. Found once
  // with the table, which the pictures of many frames share.
  std::vector<TableRun> runs;
};
using SharedTable = std::shared_ptr<const PictureTable>;

// Lays out `sourceLength` columns or rows as `axis` says. Where the source's columns or rows in `alike` are
// all alike, as a stretched middle often is, the first stands for them all, so that they are filled as one
// run; a picture of the source's own length shows them as they are.
SharedTable MakePictureTable(int sourceLength, const AxisLayout& axis, RowExtent alike = {});
// A table of those entries, with what is known of them.
SharedTable MakePictureTable(std::vector<int> entries);

// A raster seen through two tables that say which of its columns and rows each column and row shows.
// That one device stretches, slices, tiles and mirrors, with no seams and no copy of the pixels.
class Picture {
 public:
  explicit Picture(const Raster& raster);
  Picture(const Raster& raster, const AxisLayout& across, const AxisLayout& down);
  // With tables made before by MakePictureTable, as a cache keeps them.
  Picture(const Raster& raster, SharedTable columns, SharedTable rows);

  Vec2Int Size() const {
    return {static_cast<int>(m_ColumnTable->entries.size()), static_cast<int>(m_RowTable->entries.size())};
  }
  const Raster& Source() const { return *m_Raster; }
  // Which of the raster's columns and rows each of its own shows. Two pictures of one raster with the same
  // tables show the same pixels.
  std::span<const int> Columns() const { return m_ColumnTable->entries; }
  std::span<const int> Rows() const { return m_RowTable->entries; }
  const SharedTable& ColumnTable() const { return m_ColumnTable; }
  const SharedTable& RowTable() const { return m_RowTable; }
  void Mirror(bool horizontally, bool vertically);
  PixelRect OpaqueCore() const;

  bool RepeatsRowAbove(int y) const { return y > 0 && m_RowTable->entries[y] == m_RowTable->entries[y - 1]; }
  // As many pixels from `start` rightwards as `scratch` holds, copied there only if they must be.
  const Pixel* Fetch(Vec2Int start, std::span<Pixel> scratch) const;
  // Whether Fetch copies its rows' pixels through the runs of its column table, as a sliced picture's, and
  // knows where each of its raster's rows may show anything.
  bool FetchesByRuns() const {
    return !m_HasPlainColumns && !m_ColumnTable->runs.empty() && !m_Raster->rowGaps.empty();
  }
  // From now on fetches its rows from `stretched`, which holds what it shows, pixel for pixel, and must
  // outlive it. Mirroring it again fetches them through its tables as before.
  void FetchFrom(const Raster& stretched) { m_Stretched = &stretched; }
  // Points a sample apart along a line, walked in fixed point with 16 bits of fraction, so that any part of
  // the line is sampled exactly as the whole line would be there. Pixel centres lie at halves.
  struct SampleLine {
    std::int64_t x;
    std::int64_t y;
    std::int64_t stepX;
    std::int64_t stepY;

    // The same line from its sample `steps` on.
    SampleLine Along(std::int64_t steps) const {
      return {x + steps * stepX, y + steps * stepY, stepX, stepY};
    }
  };
  static SampleLine LineOf(Vec2 start, Vec2 step);
  // What `frameToPicture` shows of it from the frame's `pixel` rightwards.
  static SampleLine RowOf(const Affine& frameToPicture, Vec2Int pixel) {
    return LineOf(frameToPicture.Point(ToVec2(pixel) + Vec2{0.5f, 0.5f}), frameToPicture.xAxis);
  }
  // Some of a line's samples, from its `first`.
  struct SampleRun {
    int first;
    int count;
  };

  using Vectors = sumweave::Vectors;
  // Fills `out` with filtered samples along a line, from its sample `from` on. Outside is transparent. The
  // widest vectors give the same pixels as those that every processor has.
  void Sample(const SampleLine& line, int from, std::span<Pixel> out,
              Vectors vectors = Vectors::kWidest) const;
  void Sample(Vec2 start, Vec2 step, std::span<Pixel> out) const { Sample(LineOf(start, step), 0, out); }
  void SampleRow(const Affine& frameToPicture, Vec2Int pixel, std::span<Pixel> out) const {
    Sample(RowOf(frameToPicture, pixel), 0, out);
  }
  // Whether SampleAlphas can stand for Sample: the raster is white and keeps its alphas, and the picture
  // shows it pixel for pixel.
  bool HasAlphas() const { return !m_Raster->alphas.empty() && ShowsRasterPlainly(); }
  // Whether it shows its raster pixel for pixel, neither stretched, sliced nor mirrored.
  bool ShowsRasterPlainly() const { return m_HasPlainColumns && m_HasPlainRows; }
  // Whether each row shows a row of its raster pixel for pixel, which Fetch then copies nothing of.
  bool HasPlainColumns() const { return m_HasPlainColumns; }
  // The alphas of what Sample gives, which for a white raster are each of the samples' channels too, filtered
  // on that one channel alone. Only for a picture that HasAlphas.
  void SampleAlphas(const SampleLine& line, int from, std::span<std::uint8_t> out) const;
  // Lays the samples of `line` from its sample `from` on, as many as `out` holds, over `under` and into
  // `out`, as white faded by their alphas and tinted by `tint`: what SampleAlphas and then Spans::TintOver
  // give, in one pass where the widest vectors take the samples eight at a time. `under` may be `out`. Where
  // a later line will be sampled `ahead` of this one, in the raster's pixels, what it reads is fetched into
  // the cache meanwhile: a turned row reads its raster's rows across, and the next rows read much the same
  // pixels. Only for a picture that HasAlphas; `scratch` holds as many alphas as `out` pixels.
  void TintAlphasOver(const SampleLine& line, int from, const Pixel* under, std::span<Pixel> out, Pixel tint,
                      Vec2Int ahead, std::span<std::uint8_t> scratch,
                      Vectors vectors = Vectors::kWidest) const;
  // Sets `runs` to those of the first `count` samples of `line` that may be other than transparent, in
  // order: where the raster's visible squares are not known, all of them, and otherwise none that cross
  // only its empty squares, such as the space between a star's points.
  void FindVisibleRuns(const SampleLine& line, int count, std::vector<SampleRun>& runs) const;
  // Sets `runs` to the parts of the row of `count` pixels from `start` that may show anything, in order,
  // each as long as it can be: those runs of the column table that show only what lies beyond the ends of
  // the raster's row or in the gap in its middle (Raster::rowGaps), as the middle of a frame, are left out.
  // Only where FetchesByRuns.
  void FindShownRuns(Vec2Int start, int count, std::vector<SampleRun>& runs) const;
  // The extent and the gap of the raster's row that its row `y` shows, which are all that FindShownRuns
  // goes by. Only where FetchesByRuns.
  std::pair<RowExtent, RowExtent> LimitsOfRow(int y) const {
    const auto row = static_cast<std::size_t>(m_RowTable->entries[static_cast<std::size_t>(y)]);
    return {m_Raster->rowExtents[row], m_Raster->rowGaps[row]};
  }

 private:
  Pixel At(int x, int y) const;
  // Whether TintAlphasOver takes the line's samples eight at a time.
  bool IsWideForAlphas(const SampleLine& line, Vectors vectors) const;

  const Raster* m_Raster;
  SharedTable m_ColumnTable;
  SharedTable m_RowTable;
  const Raster* m_Stretched = nullptr;
  bool m_HasPlainColumns;
  bool m_HasPlainRows;
};

}  // namespace sumweave
