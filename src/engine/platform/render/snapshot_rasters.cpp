/*
 * Holds one raster per snapshot in a short list searched by address. Each frame, MarkShown
 * recomputes which entries its draw list uses, and EndFrame erases the others, so EndFrame relies
 * on the marks being current.
 */
#include "engine/platform/render/snapshot_rasters.h"

#include <algorithm>

namespace sumweave {

const Raster* SnapshotRasters::Find(const Snapshot& snapshot) const {
  const auto kept =
      std::ranges::find(m_Kept, &snapshot, [](const Kept& each) { return each.snapshot.get(); });
  return kept == m_Kept.end() ? nullptr : &kept->raster;
}

// A null or already kept snapshot is ignored. A new entry starts out shown, so it survives an
// EndFrame that follows without another MarkShown. Adding may move the list, so pointers from an
// earlier Find must not be used afterwards.
void SnapshotRasters::Keep(std::shared_ptr<const Snapshot> snapshot, Bitmap bitmap) {
  if (!snapshot || Has(*snapshot)) return;
  // Painted over an opaque backdrop, it is opaque throughout.
  const PixelRect bounds = bitmap.Bounds();
  m_Kept.push_back({std::move(snapshot), Raster{std::move(bitmap), bounds}});
}

void SnapshotRasters::MarkShown(const DrawList& list) {
  if (m_Kept.empty()) return;
  for (Kept& kept : m_Kept) kept.isShown = false;
  for (const DrawCommand& command : list) {
    const auto* mesh = std::get_if<MeshDraw>(&command.content);
    if (!mesh || !mesh->snapshot) continue;
    for (Kept& kept : m_Kept) kept.isShown |= kept.snapshot == mesh->snapshot;
  }
}

void SnapshotRasters::EndFrame() {
  std::erase_if(m_Kept, [](const Kept& kept) { return !kept.isShown; });
}

}  // namespace sumweave
