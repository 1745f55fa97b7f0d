#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/render/compositor.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

// A frame's draw list as the renderer paints it: each command's reach, whether it can lie in a backdrop, and
// the layers built for the commands that reach into the damage or into `Backdrops::Reach`, in the list's
// order, each with its command's index.
struct PaintedList {
  const DrawList& list;
  std::span<const PixelRect> reaches;
  // Neither changed since the previous frame, nor drawn in a way that may change while its command stays.
  std::span<const char> isSteady;
  std::span<const Layer> layers;
  std::span<const std::size_t> layerCommands;
};

// Keeps, for each area that changes frame after frame, what the layers beneath its first changing one paint
// there, so that a pulsing button is painted over a copy of the page behind it rather than over the page
// painted anew. A backdrop is checked against the commands that made it in every frame that uses it, and is
// made again when one of them changes; it grows with its area, and is forgotten in the first frame that
// doesn't use it, at rest, and beyond a budget of a few small areas.
class Backdrops {
 public:
  // Where, besides the damage, the frame's layers are needed: where the backdrops that the damage touches
  // may grow. Comes before the frame's Repaints.
  const std::vector<PixelRect>& Reach(std::span<const PixelRect> damage);
  // Paints `area` of the frame that `frame` paints, from `painted`.
  void Repaint(Compositor& frame, const PixelRect& area, const PaintedList& painted);
  // Forgets the backdrops that this frame's Repaints didn't use; `areas` are the frame's damage.
  void EndFrame(std::span<const PixelRect> areas);
  void Forget();

  std::size_t Count() const { return m_Kept.size(); }
  std::size_t ByteCount() const;

 private:
  struct Backdrop {
    PixelRect area;
    // The commands beneath, in order, that reach into the area.
    std::vector<DrawCommand> beneath;
    Bitmap pixels;
    bool isUsed = false;
  };

  // The index in the list of the first command above the backdrop, if the commands beneath are still those
  // that the list has first in its area.
  static std::optional<std::size_t> Top(const Backdrop& backdrop, const PaintedList& painted);
  // The backdrop of `area`, keeping what `grown`, which lies within it, holds if that is still right. Absent
  // when nothing in the area could lie in one, or nothing above it moves.
  static std::optional<Backdrop> Make(const PixelRect& area, const PaintedList& painted,
                                      const Backdrop* grown);
  bool IsMoving(const PixelRect& area) const;
  std::size_t ByteCountBesides(const Backdrop* backdrop) const;

  std::vector<Backdrop> m_Kept;
  std::vector<PixelRect> m_LastAreas;
  std::vector<PixelRect> m_Reach;
};

}  // namespace sumweave
