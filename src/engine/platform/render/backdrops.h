#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/platform/render/compositor.h"
#include "engine/ui/draw_list.h"

namespace sumweave {

// A frame's draw list as the renderer paints it: each command's reach and whether it can lie in a backdrop,
// then the layers built for the commands that the frame needs, in the list's order, each with its command's
// index.
struct PaintedList {
  const DrawList& list;
  std::span<const PixelRect> reaches;
  std::span<const char> isChanged;  // since the previous frame
  std::span<const Layer> layers;
  std::span<const std::size_t> layerCommands;

  // Neither changed, nor drawn from whatever raster is near, nor showing a snapshot, which lives only while
  // it is shown.
  bool IsSteady(std::size_t command) const {
    const auto* mesh = std::get_if<MeshDraw>(&list[command].content);
    return !isChanged[command] && !list[command].isResizing && !(mesh && mesh->snapshot);
  }
};

// Keeps, for each area that changes frame after frame, what the layers beneath its first changing one paint
// there, so that a pulsing button is painted over a copy of the page behind it, and the page's layers are
// neither built nor painted. One is made for an area that lies about where the previous frame's did, checked
// against the commands that made it in every frame that uses it, and made again when one of them changes; it
// grows with its area, up to twice its size as a hop goes to and fro, and is forgotten in the first frame
// that changes its area without using it, at rest, and beyond a budget of a few small areas. A frame that
// changes only what lies elsewhere, as a clock that ticks while a tip hops, leaves it for the next. What is
// carried about has none.
class Backdrops {
 public:
  bool IsEmpty() const { return m_Kept.empty(); }
  // Whether the plan paints every area afresh, with no backdrop.
  bool IsPlain() const {
    return std::ranges::none_of(m_Plans, [](const AreaPlan& plan) { return plan.top || plan.isMade; });
  }
  // Decides how each area of the frame's damage is to be painted, from the list's commands alone, whose
  // reaches it needs only when it is not empty. Returns, for each area, the index of the first command whose
  // layer it needs there, until the next plan.
  std::span<const std::size_t> Plan(std::span<const PixelRect> damage, const PixelRect& frame,
                                    const PaintedList& commands);
  // Where the layers of all commands are needed besides: where the plan makes or grows a backdrop.
  const std::vector<PixelRect>& Reach() const { return m_Reach; }
  // Paints the `index`th area of the damage that was planned, from `painted`, whose layers the plan asked
  // for.
  void Repaint(Compositor& frame, std::size_t index, const PaintedList& painted);
  // Forgets the backdrops that this frame didn't use.
  void EndFrame();
  void Forget();

  std::size_t ByteCount() const;

 private:
  // In a frame: none yet, painted over, grown, no longer right, or left alone by the frame's damage.
  enum class Role { kNone, kUsed, kGrown, kStale, kAside };
  struct Backdrop {
    PixelRect area;
    // The commands beneath, in order, that reach into the area.
    std::vector<DrawCommand> beneath;
    Bitmap pixels;
    Role role = Role::kNone;
  };
  // How an area of the damage is painted: over the backdrop at `kept`, whose commands end before `top`, or,
  // when `top` is absent, afresh, after making or growing the one at `kept`, if any.
  struct AreaPlan {
    PixelRect area;
    std::optional<std::size_t> kept;
    std::optional<std::size_t> top;
    bool isMade = false;
    PixelRect made;  // the area of the backdrop made
  };

  // The index in the list of the first command above the backdrop, if the commands beneath are still those
  // that the list has first in its area.
  static std::optional<std::size_t> Top(const Backdrop& backdrop, const PaintedList& painted);
  // The backdrop of `area`, keeping what `grown`, which lies within it, holds if that is still right. Absent
  // when nothing in the area could lie in one, or nothing above it moves.
  static std::optional<Backdrop> Make(const PixelRect& area, const PaintedList& painted,
                                      const Backdrop* grown);
  // Makes or grows the backdrop that the plan asks for, and plans to paint over it.
  void Make(AreaPlan& plan, const PaintedList& painted);
  // Whether the area lies about where one of the previous frame did.
  bool IsStaying(const PixelRect& area) const;
  // Whether the backdrop may grow to take in the area.
  static bool IsGrowing(const Backdrop& backdrop, const PixelRect& area);
  // Of those that the frame may use, besides `backdrop`.
  std::size_t ByteCountBesides(const Backdrop* backdrop) const;

  std::vector<Backdrop> m_Kept;
  std::vector<AreaPlan> m_Plans;
  std::vector<std::size_t> m_Needs;
  std::vector<PixelRect> m_Reach;
  std::vector<PixelRect> m_LastAreas;
};

}  // namespace sumweave
