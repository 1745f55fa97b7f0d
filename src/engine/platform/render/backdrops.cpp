#include "engine/platform/render/backdrops.h"

#include <algorithm>
#include <array>

#include "engine/platform/render/damage.h"

namespace sumweave {
namespace {

// A pulsing button's area, and a few smaller ones.
constexpr std::size_t kMostBackdropBytes = 384 * 1024;

std::size_t BytesOf(const PixelRect& area) { return static_cast<std::size_t>(area.Area()) * sizeof(Pixel); }

// The layers of the commands before the one at `top`, which come first, since the layers are in the list's
// order.
std::span<const Layer> LayersBelow(const PaintedList& painted, std::size_t top) {
  const auto end = std::ranges::lower_bound(painted.layerCommands, top);
  return painted.layers.first(static_cast<std::size_t>(end - painted.layerCommands.begin()));
}

// What of `outer` lies around `inner`, which lies within it.
std::array<PixelRect, 4> Around(const PixelRect& outer, const PixelRect& inner) {
  return {PixelRect{outer.left, outer.top, outer.right, inner.top},
          PixelRect{outer.left, inner.top, inner.left, inner.bottom},
          PixelRect{inner.right, inner.top, outer.right, inner.bottom},
          PixelRect{outer.left, inner.bottom, outer.right, outer.bottom}};
}

bool Contains(const PixelRect& outer, const PixelRect& inner) { return outer.Intersection(inner) == inner; }

}  // namespace

const std::vector<PixelRect>& Backdrops::Reach(std::span<const PixelRect> damage) {
  m_Reach.clear();
  for (const Backdrop& backdrop : m_Kept) {
    PixelRect reach = backdrop.area;
    for (const PixelRect& area : damage) {
      if (area.Overlaps(backdrop.area)) reach = reach.Union(area);
    }
    if (reach != backdrop.area) m_Reach.push_back(reach);
  }
  return m_Reach;
}

void Backdrops::Repaint(Compositor& frame, const PixelRect& area, const PaintedList& painted) {
  auto kept =
      std::ranges::find_if(m_Kept, [&](const Backdrop& backdrop) { return backdrop.area.Overlaps(area); });
  std::optional<std::size_t> top;
  if (kept != m_Kept.end() && Contains(kept->area, area)) {
    top = Top(*kept, painted);
    // Something beneath has changed, or what came above has stopped changing and could lie beneath: the next
    // frame makes a backdrop afresh if the area is still changing.
    if (top && *top < painted.list.size() && painted.isSteady[*top]) top.reset();
    if (!top) m_Kept.erase(kept), kept = m_Kept.end();
  } else if (kept != m_Kept.end() || IsMoving(area)) {
    const Backdrop* grown = kept != m_Kept.end() ? &*kept : nullptr;
    const std::size_t others = ByteCountBesides(grown);
    PixelRect wanted = grown ? area.Union(grown->area) : area;
    // Only where the frame has its layers.
    const bool isReached =
        std::ranges::any_of(m_Reach, [&](const PixelRect& reach) { return Contains(reach, wanted); });
    if (grown && (!isReached || BytesOf(wanted) + others > kMostBackdropBytes))
      wanted = area, grown = nullptr;
    std::optional<Backdrop> made;
    if (BytesOf(wanted) + others <= kMostBackdropBytes) made = Make(wanted, painted, grown);
    if (made && kept != m_Kept.end()) {
      *kept = std::move(*made);
    } else if (made) {
      kept = m_Kept.insert(m_Kept.end(), std::move(*made));
    }
    if (made) top = Top(*kept, painted);
  }
  if (!top) return frame.Repaint(area, painted.layers);

  kept->isUsed = true;
  frame.Copy(kept->pixels, kept->area.Corner(), area);
  frame.PaintOver(area, painted.layers.subspan(LayersBelow(painted, *top).size()));
}

void Backdrops::EndFrame(std::span<const PixelRect> areas) {
  std::erase_if(m_Kept, [](const Backdrop& backdrop) { return !backdrop.isUsed; });
  for (Backdrop& backdrop : m_Kept) backdrop.isUsed = false;
  m_LastAreas.assign(areas.begin(), areas.end());
}

void Backdrops::Forget() {
  m_Kept.clear();
  m_Kept.shrink_to_fit();
  m_LastAreas.clear();
}

std::size_t Backdrops::ByteCount() const { return ByteCountBesides(nullptr); }

std::optional<std::size_t> Backdrops::Top(const Backdrop& backdrop, const PaintedList& painted) {
  std::size_t matched = 0;
  for (std::size_t i = 0; i < painted.list.size(); ++i) {
    if (!painted.reaches[i].Overlaps(backdrop.area)) continue;
    if (matched == backdrop.beneath.size()) return i;
    if (!LooksSame(painted.list[i], backdrop.beneath[matched++])) return std::nullopt;
  }
  if (matched < backdrop.beneath.size()) return std::nullopt;
  return painted.list.size();
}

std::optional<Backdrops::Backdrop> Backdrops::Make(const PixelRect& area, const PaintedList& painted,
                                                   const Backdrop* grown) {
  // The steady commands that come first in the area, up to the first that moves.
  std::vector<std::size_t> beneath;
  std::optional<std::size_t> top;
  for (std::size_t i = 0; i < painted.list.size() && !top; ++i) {
    if (!painted.reaches[i].Overlaps(area)) continue;
    if (painted.isSteady[i]) {
      beneath.push_back(i);
    } else {
      top = i;
    }
  }
  if (beneath.empty() || !top) return std::nullopt;
  // Beneath a layer that hides the whole area, only it shows, and painting it costs no more than a copy.
  const std::span<const Layer> below = LayersBelow(painted, *top);
  const auto shown = std::ranges::find_if(below.rbegin(), below.rend(), [&](const Layer& layer) {
    return layer.opaque.Intersection(area) == area;
  });
  const auto isSeen = [&](const Layer& layer) { return layer.bounds.Overlaps(area); };
  if (std::count_if(below.rbegin(), shown == below.rend() ? shown : std::next(shown), isSeen) < 2)
    return std::nullopt;

  // What the grown one holds is kept if it was painted by the same commands.
  if (grown) {
    std::size_t matched = 0;
    for (const std::size_t i : beneath) {
      if (!painted.reaches[i].Overlaps(grown->area)) continue;
      if (matched == grown->beneath.size() || !LooksSame(painted.list[i], grown->beneath[matched++])) {
        grown = nullptr;
        break;
      }
    }
    if (grown && matched < grown->beneath.size()) grown = nullptr;
  }

  Backdrop made{area, {}, Bitmap(area.Size())};
  Compositor compositor(made.pixels, area.Corner());
  if (grown) {
    compositor.Copy(grown->pixels, grown->area.Corner(), grown->area);
    for (const PixelRect& part : Around(area, grown->area)) {
      if (!part.IsEmpty()) compositor.Repaint(part, below);
    }
  } else {
    compositor.Repaint(area, below);
  }
  made.beneath.reserve(beneath.size());
  for (const std::size_t i : beneath) made.beneath.push_back(painted.list[i]);
  return made;
}

bool Backdrops::IsMoving(const PixelRect& area) const {
  return std::ranges::any_of(m_LastAreas, [&](const PixelRect& last) { return last.Overlaps(area); });
}

std::size_t Backdrops::ByteCountBesides(const Backdrop* backdrop) const {
  std::size_t bytes = 0;
  for (const Backdrop& kept : m_Kept) {
    if (&kept != backdrop) bytes += kept.pixels.ByteCount();
  }
  return bytes;
}

}  // namespace sumweave
