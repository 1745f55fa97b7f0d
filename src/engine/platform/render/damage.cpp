#include "engine/platform/render/damage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace sumweave {
namespace {

using Commands = std::span<const DrawCommand>;

// Longer insertions and removals than this are treated as a change of all that lies between them.
constexpr std::size_t kLookAhead = 24;
constexpr std::size_t kMostAreas = 12;

// Whether the two hold the same bits. Equal bits draw the same pixels, and the few values that are equal in
// other bits, such as 0 and -0, merely look changed. Each of a list's commands is compared in every frame,
// and bits are compared many at a time.
template <typename T>
bool IsSameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
  using Words = std::array<std::uint32_t, sizeof(T) / sizeof(std::uint32_t)>;
  return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}
static_assert(sizeof(Affine) == 6 * sizeof(float) && sizeof(Rect) == 4 * sizeof(float) &&
              sizeof(Color) == 4 * sizeof(float));

// Most commands draw sprites, which are compared without visiting the variant.
bool IsSameContent(const decltype(DrawCommand::content)& a, const decltype(DrawCommand::content)& b) {
  const auto* sprite = std::get_if<SpriteDraw>(&a);
  const auto* other = std::get_if<SpriteDraw>(&b);
  return sprite && other ? *sprite == *other : a == b;
}

// How many of `commands` come before `wanted`; 0 when it isn't near the front.
std::size_t DistanceTo(const DrawCommand& wanted, Commands commands) {
  for (std::size_t i = 1; i < std::min(commands.size(), kLookAhead); ++i) {
    if (LooksSame(commands[i], wanted)) return i;
  }
  return 0;
}

}  // namespace

bool LooksSame(const DrawCommand& a, const DrawCommand& b) {
  // What moves differs first in its placement, and the content is the dearest to compare.
  return IsSameBits(a.toCanvas, b.toCanvas) && IsSameBits(a.rect, b.rect) && IsSameBits(a.color, b.color) &&
         IsSameBits(a.clip, b.clip) && a.isResizing == b.isResizing && a.mask == b.mask &&
         IsSameContent(a.content, b.content);
}

ListChanges Changes(const DrawList& before, const DrawList& after) {
  ListChanges result{{}, std::vector<std::size_t>(after.size(), ListChanges::kNew)};
  Commands old = before;
  Commands fresh = after;
  const auto same = [&](const DrawCommand& was, const DrawCommand& is) {
    result.sources[static_cast<std::size_t>(&is - after.data())] =
        static_cast<std::size_t>(&was - before.data());
  };
  while (!old.empty() && !fresh.empty() && LooksSame(old.back(), fresh.back())) {
    same(old.back(), fresh.back());
    old = old.first(old.size() - 1);
    fresh = fresh.first(fresh.size() - 1);
  }

  std::vector<Change>& changes = result.changes;
  changes.reserve(old.size() + fresh.size());
  const auto take = [&](Commands& commands, std::size_t count, const DrawCommand* Change::*side) {
    for (const DrawCommand& command : commands.first(count)) changes.emplace_back().*side = &command;
    commands = commands.subspan(count);
  };
  while (!old.empty() && !fresh.empty()) {
    if (LooksSame(old.front(), fresh.front())) {
      same(old.front(), fresh.front());
      old = old.subspan(1);
      fresh = fresh.subspan(1);
    } else if (const std::size_t removed = DistanceTo(fresh.front(), old)) {
      take(old, removed, &Change::before);
    } else if (const std::size_t inserted = DistanceTo(old.front(), fresh)) {
      take(fresh, inserted, &Change::after);
    } else {
      changes.push_back({&old.front(), &fresh.front()});
      old = old.subspan(1);
      fresh = fresh.subspan(1);
    }
  }
  take(old, old.size(), &Change::before);
  take(fresh, fresh.size(), &Change::after);
  return result;
}

std::vector<const DrawCommand*> ChangedCommands(const DrawList& before, const DrawList& after) {
  std::vector<const DrawCommand*> changed;
  for (const Change& change : Changes(before, after).changes) {
    if (change.before) changed.push_back(change.before);
    if (change.after) changed.push_back(change.after);
  }
  return changed;
}

void Damage::Add(PixelRect area) {
  if (area.IsEmpty()) return;
  auto partner = std::ranges::find_if(m_Areas, [&](const PixelRect& other) { return other.Overlaps(area); });
  if (partner == m_Areas.end() && m_Areas.size() == kMostAreas) {
    partner = std::ranges::min_element(
        m_Areas, {}, [&](const PixelRect& other) { return other.Union(area).Area() - other.Area(); });
  }
  if (partner == m_Areas.end()) return m_Areas.push_back(area);

  area = area.Union(*partner);
  m_Areas.erase(partner);
  Add(area);
}

bool Damage::Overlaps(const PixelRect& area) const {
  return std::ranges::any_of(m_Areas, [&](const PixelRect& other) { return other.Overlaps(area); });
}

}  // namespace sumweave
