#pragma once

#include <memory>
#include <vector>

#include "engine/platform/render/bitmap.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

// The pictures of the snapshots that frames show, each painted once, at the frame's size, and forgotten at
// the end of the first frame that no longer shows it.
class SnapshotRasters {
 public:
  // Null until it has been kept.
  const Raster* Find(const Snapshot& snapshot) const;
  bool Has(const Snapshot& snapshot) const { return Find(snapshot) != nullptr; }
  void Keep(std::shared_ptr<const Snapshot> snapshot, Bitmap bitmap);
  // Marks those that `list` shows, to keep them past EndFrame.
  void MarkShown(const DrawList& list);
  void EndFrame();
  std::size_t Count() const { return m_Kept.size(); }

 private:
  struct Kept {
    // Held, so that no later snapshot can take its address.
    std::shared_ptr<const Snapshot> snapshot;
    Raster raster;
    bool isShown = true;
  };
  std::vector<Kept> m_Kept;
};

}  // namespace sumweave
