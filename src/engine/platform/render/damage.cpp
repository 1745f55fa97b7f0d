#include "engine/platform/render/damage.h"

#include <span>

namespace sumweave {
namespace {

using Commands = std::span<const DrawCommand>;

// Longer insertions and removals than this are treated as a change of all that lies between them.
constexpr std::size_t kLookAhead = 24;
constexpr std::size_t kMostAreas = 12;

// How many of `commands` come before `wanted`; 0 when it isn't near the front.
std::size_t DistanceTo(const DrawCommand& wanted, Commands commands) {
  for (std::size_t i = 1; i < std::min(commands.size(), kLookAhead); ++i) {
    if (LooksSame(commands[i], wanted)) return i;
  }
  return 0;
}

}  // namespace

bool LooksSame(const DrawCommand& a, const DrawCommand& b) { return a.toCanvas == b.toCanvas && a == b; }

std::vector<const DrawCommand*> ChangedCommands(const DrawList& before, const DrawList& after) {
  Commands old = before;
  Commands fresh = after;
  while (!old.empty() && !fresh.empty() && LooksSame(old.back(), fresh.back())) {
    old = old.first(old.size() - 1);
    fresh = fresh.first(fresh.size() - 1);
  }

  std::vector<const DrawCommand*> changed;
  changed.reserve(old.size() + fresh.size());
  const auto take = [&](Commands& commands, std::size_t count) {
    for (const DrawCommand& command : commands.first(count)) changed.push_back(&command);
    commands = commands.subspan(count);
  };
  while (!old.empty() && !fresh.empty()) {
    if (LooksSame(old.front(), fresh.front())) {
      old = old.subspan(1);
      fresh = fresh.subspan(1);
    } else if (const std::size_t removed = DistanceTo(fresh.front(), old)) {
      take(old, removed);
    } else if (const std::size_t inserted = DistanceTo(old.front(), fresh)) {
      take(fresh, inserted);
    } else {
      take(old, 1);
      take(fresh, 1);
    }
  }
  take(old, old.size());
  take(fresh, fresh.size());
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
