#include "engine/platform/render/renderer.h"

#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

#include "engine/platform/render/compositor.h"
#include "engine/platform/render/damage.h"

namespace sumweave {
namespace {

// The rasters kept take at most as much memory as this many frames.
constexpr std::size_t kCacheBudgetInFrames = 4;

const Renderer::Sight* FindLook(const Renderer::Looks& looks, std::size_t command) {
  const auto found = std::ranges::lower_bound(looks, command, {}, &Renderer::Looks::value_type::first);
  return found != looks.end() && found->first == command ? &found->second : nullptr;
}

}  // namespace

Renderer::Renderer(SystemFonts& fonts, Vec2 canvasSize, Vec2Int frameSize, std::size_t filteredBudget)
    : m_Cache(fonts, filteredBudget), m_CanvasSize(canvasSize), m_Frame(frameSize) {}

void Renderer::Resize(Vec2Int frameSize) {
  if (frameSize != m_Frame.Size()) m_Frame = Bitmap(frameSize);
  m_Canvas.reset();
  m_IsBlank = true;
  m_Backdrops.Forget();
  m_ShownReaches.clear();
  m_Looks.clear();
  m_Kept.Clear();
}

void Renderer::PaintInto(PixelView canvas, bool isFresh) {
  if (canvas.Size() != FrameSize()) {
    m_Backdrops.Forget();
    m_ShownReaches.clear();
    m_Looks.clear();
    m_Kept.Clear();
  }
  m_IsBlank |= isFresh || !m_Canvas || canvas.Size() != m_Canvas->Size();
  m_Canvas = canvas;
  m_Frame = Bitmap();
}

const std::vector<PixelRect>& Renderer::Render(const DrawList& list, const DrawListEdits& edits) {
  const bool isEdit = IsEditOfShown(list, edits);
  m_ShownList = edits.list;
  if (isEdit) {
    for (const std::size_t edited : edits.edited) PaintSnapshot(list[edited]);
  } else {
    for (const DrawCommand& command : list) PaintSnapshot(command);
  }
  ListChanges& changes = m_Changes;
  if (isEdit) {
    EditedChanges(list, edits.edited, changes.changes);
    changes.sources.clear();
  } else {
    changes = Changes(m_Shown, list);
  }
  if (changes.changes.empty() && !m_IsBlank) return m_NoAreas;
  // What the kept layers were made of may be gone.
  if (m_Kept.era != m_Cache.Era()) m_Kept.Clear();
  const std::uint64_t era = m_Cache.Era();
  std::vector<PixelRect>& reaches = m_Reaches;
  if (isEdit) {
    ReachesAfter(changes.changes, reaches);
  } else {
    reaches = ReachesOf(list, changes.sources);
  }
  Sighting& seen = See(changes.changes, list, reaches);
  std::swap(m_Looks,
            isEdit ? LooksAfter(seen.looks, changes.changes) : KeptLooks(seen.looks, changes.sources));

  if (!seen.damage.Areas().empty()) {
    // Only where the list stands as the one shown do its commands keep their indices, and their layers.
    if (!isEdit) m_Kept.Clear();
    PaintOver(Canvas(), seen.damage, {list, reaches, seen.isChanged, seen.built, &m_Kept}, &m_Backdrops);
    KeepLayers(list, changes.changes, era);
    m_IsBlank = false;
    const Vec2Int size = FrameSize();
    m_Cache.EndFrame(static_cast<std::size_t>(size.x) * size.y * sizeof(Pixel) * kCacheBudgetInFrames);
    m_Snapshots.MarkShown(list);
    m_Snapshots.EndFrame();
  } else if (isEdit) {
    // Some commands changed without showing it, and their layers are no longer theirs.
    for (const Change& change : changes.changes)
      m_Kept.Forget(static_cast<std::size_t>(change.after - list.data()));
  } else {
    m_Kept.Clear();
  }
  if (isEdit) {
    for (const Change& change : changes.changes) {
      m_ResizingCount += change.after->isResizing - change.before->isResizing;
      m_Shown[change.after - list.data()] = *change.after;
    }
  } else {
    m_Shown = list;
    m_ResizingCount = std::ranges::count_if(list, &DrawCommand::isResizing);
  }
  std::swap(m_ShownReaches, reaches);
  return seen.damage.Areas();
}

// The list is the next that BuildDrawList filled after the one shown, and the reach of each command shown
// is known.
bool Renderer::IsEditOfShown(const DrawList& list, const DrawListEdits& edits) const {
  return edits.isInPlace && m_ShownList != 0 && edits.list == m_ShownList + 1 &&
         list.size() == m_Shown.size() && m_ShownReaches.size() == m_Shown.size();
}

void Renderer::EditedChanges(const DrawList& list, std::span<const std::size_t> edited,
                             std::vector<Change>& changes) const {
  changes.clear();
  for (const std::size_t i : edited) {
    if (!LooksSame(m_Shown[i], list[i])) changes.push_back({&m_Shown[i], &list[i]});
  }
}

std::vector<PixelRect> Renderer::ReachesOf(const DrawList& list, std::span<const std::size_t> sources) {
  const LayerBuilder builder = Builder();
  std::vector<PixelRect> reaches(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::size_t source = i < sources.size() ? sources[i] : ListChanges::kNew;
    reaches[i] = source < m_ShownReaches.size() ? m_ShownReaches[source] : builder.Reach(list[i]);
  }
  return reaches;
}

void Renderer::ReachesAfter(std::span<const Change> changes, std::vector<PixelRect>& reaches) {
  const LayerBuilder builder = Builder();
  reaches.assign(m_ShownReaches.begin(), m_ShownReaches.end());
  for (const Change& change : changes) reaches[change.before - m_Shown.data()] = builder.Reach(*change.after);
}

Renderer::Sighting& Renderer::See(std::span<const Change> changes, const DrawList& list,
                                  std::span<const PixelRect> reaches) {
  const LayerBuilder builder = Builder();
  Sighting& seen = m_Seen;
  seen.damage.Clear();
  // The last sighting's looks went to the frame shown: at most one for each change, in one go.
  seen.looks.clear();
  seen.looks.reserve(changes.size());
  seen.built.clear();
  seen.isChanged.assign(list.size(), false);
  if (m_IsBlank) seen.damage.Add(Canvas().Bounds());
  for (const Change& change : changes) {
    // What reaches no pixel shows nothing, and is not built: its placement may be absurd. Nor does a
    // command without a layer.
    PixelRect bounds;
    const SnappedLook* look = nullptr;
    const std::size_t index = change.after ? static_cast<std::size_t>(change.after - list.data()) : 0;
    if (change.after) seen.isChanged[index] = true;
    if (change.after && !reaches[index].IsEmpty()) {
      std::optional<Layer> layer = builder.Build(*change.after, reaches[index]);
      if (layer && !layer->isMaskedOut) bounds = layer->bounds;
      // Only what has moved is likely to move again, by less than a pixel or within its reach, and worth
      // a sight kept.
      if (layer && change.before) {
        const Sight& sight = seen.looks.emplace_back(index, Sight{bounds, builder.LookOf(*layer)}).second;
        if (sight.look) look = &*sight.look;
      }
      seen.built.emplace_back(index, std::move(layer));
    }
    const std::size_t was = change.before ? static_cast<std::size_t>(change.before - m_Shown.data()) : 0;
    const Sight* before = change.before ? FindLook(m_Looks, was) : nullptr;
    // What moved by less than a pixel shows the same pixels.
    if (look && before && before->look == *look) continue;
    // A layer paints nothing beyond its bounds, which lie closer than the command's reach.
    if (change.before) {
      seen.damage.Add(before                        ? before->bounds
                      : was < m_ShownReaches.size() ? m_ShownReaches[was]
                                                    : builder.Reach(*change.before));
    }
    seen.damage.Add(bounds);
  }
  return seen;
}

Renderer::Looks& Renderer::KeptLooks(Looks& changed, std::span<const std::size_t> sources) {
  // The sources of unchanged commands come in the order of the looks kept.
  Looks& looks = m_NextLooks;
  looks.clear();
  looks.reserve(changed.size() + m_Looks.size());
  auto next = changed.begin();
  auto kept = m_Looks.begin();
  for (std::size_t i = 0; i < sources.size(); ++i) {
    if (next != changed.end() && next->first == i) {
      looks.push_back(std::move(*next++));
      continue;
    }
    while (kept != m_Looks.end() && kept->first < sources[i]) ++kept;
    if (kept != m_Looks.end() && kept->first == sources[i]) looks.emplace_back(i, std::move(kept->second));
  }
  return looks;
}

Renderer::Looks& Renderer::LooksAfter(Looks& changed, std::span<const Change> changes) {
  // Both in the list's order, as the looks kept are.
  Looks& looks = m_NextLooks;
  looks.clear();
  looks.reserve(changed.size() + m_Looks.size());
  auto next = changed.begin();
  auto change = changes.begin();
  for (auto& kept : m_Looks) {
    while (next != changed.end() && next->first < kept.first) looks.push_back(std::move(*next++));
    while (change != changes.end() && static_cast<std::size_t>(change->before - m_Shown.data()) < kept.first)
      ++change;
    const bool isChanged =
        change != changes.end() && static_cast<std::size_t>(change->before - m_Shown.data()) == kept.first;
    if (!isChanged) looks.push_back(std::move(kept));
  }
  std::move(next, changed.end(), std::back_inserter(looks));
  return looks;
}

void Renderer::PaintOver(PixelView frame, const Damage& damage, Painting painting, Backdrops* backdrops) {
  const LayerBuilder builder = Builder();
  const std::vector<PixelRect>& areas = damage.Areas();
  const auto& [list, reaches, isChanged, built, kept] = painting;

  // Each area needs the layers from the first command above its backdrop, or all of them.
  const std::span<const std::size_t> needs =
      backdrops ? backdrops->Plan(areas, frame.Bounds(), {list, reaches, isChanged})
                : std::span<const std::size_t>();
  std::vector<Layer>& layers = m_Layers;
  std::vector<std::size_t>& layerCommands = m_LayerCommands;
  layers.clear();
  layerCommands.clear();
  auto next = built.begin();
  const auto build = [&](std::size_t command) {
    while (next != built.end() && next->first < command) ++next;
    std::optional<Layer> layer;
    if (next != built.end() && next->first == command) {
      layer = std::move(next->second);
    } else if (const Layer* was = kept && !isChanged[command] ? kept->Find(command) : nullptr) {
      layer = *was;
    } else {
      layer = builder.Build(list[command], reaches[command]);
    }
    if (layer) {
      layers.push_back(std::move(*layer));
      layerCommands.push_back(command);
    }
  };
  // Where every area is painted afresh from all its layers, each layer is needed wherever it meets one.
  if (!backdrops || backdrops->IsPlain()) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (damage.Overlaps(reaches[i])) build(i);
    }
  } else {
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

  Compositor compositor(frame, {}, m_Painting);
  if (!backdrops) {
    for (const PixelRect& area : areas) compositor.Repaint(area, layers);
    return;
  }
  const PaintedList painted{list, reaches, isChanged, layers, layerCommands};
  for (std::size_t i = 0; i < areas.size(); ++i) backdrops->Repaint(compositor, i, painted);
  backdrops->EndFrame();
}

bool Renderer::IsKeepable(const DrawCommand& command, const Layer& layer) const {
  const Raster& source = layer.picture.Source();
  if (command.isResizing) return false;
  // The plain pixel lasts as long as the cache; a raster without an id, as a filtered picture's or a
  // snapshot's, may last only a frame.
  return &source == &m_Cache.Plain() ||
         (source.id != 0 && !std::holds_alternative<Layer::Transformed>(layer.placement));
}

void Renderer::KeepLayers(const DrawList& list, std::span<const Change> changes, std::uint64_t era) {
  // A raster drawn in this frame was blank when a layer was made of it, and its layer lacks what it hides.
  if (m_Cache.Era() != era) {
    m_Kept.Clear();
    return;
  }
  m_Kept.era = era;
  m_Kept.layers.resize(list.size());
  for (const Change& change : changes) {
    if (change.after) m_Kept.Forget(static_cast<std::size_t>(change.after - list.data()));
  }
  // Those that the frame took from what was kept are there already.
  for (std::size_t i = 0; i < m_Layers.size(); ++i) {
    std::optional<Layer>& kept = m_Kept.layers[m_LayerCommands[i]];
    if (!kept && IsKeepable(list[m_LayerCommands[i]], m_Layers[i])) kept = std::move(m_Layers[i]);
  }
}

// A snapshot is mostly what the frame shows already, and is painted as the frame would be: over a copy of
// it, where the two differ.
void Renderer::PaintSnapshot(const DrawCommand& command) {
  const auto* mesh = std::get_if<MeshDraw>(&command.content);
  if (!mesh || !mesh->snapshot || m_Snapshots.Has(*mesh->snapshot)) return;
  // Snapshots that only it shows are left out of it: the builder lacks them.
  const DrawList& shown = mesh->snapshot->list;
  const LayerBuilder builder = Builder();
  Bitmap picture = m_IsBlank ? Bitmap(FrameSize()) : Bitmap(Canvas());
  Damage damage;
  if (m_IsBlank) {
    damage.Add(picture.Bounds());
  } else {
    for (const DrawCommand* changed : ChangedCommands(m_Shown, shown)) damage.Add(builder.Reach(*changed));
  }
  const std::vector<PixelRect> reaches = ReachesOf(shown);
  BuiltLayers none;
  PaintOver(picture.View(), damage, {shown, reaches, {}, none}, nullptr);
  m_Snapshots.Keep(mesh->snapshot, std::move(picture));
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
