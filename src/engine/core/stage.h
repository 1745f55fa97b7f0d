#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace sumweave {

class Component;
class Node;

// The tree of nodes, and the bookkeeping of its components' lifecycles.
//
// Three spaces are in use, all with y up and the origin in the middle of the screen. A node's local space is
// in UI units from its pivot. The canvas is the root's local space. A world unit is a tenth of its height.
class Stage {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  // The canvas gets the screen's shape, just large enough to hold the reference size.
  explicit Stage(Vec2Int screenSize);
  ~Stage();

  // The parent of all that belongs to the game.
  Node& Root() { return *m_Root; }
  // Drawn above the root. What is under it keeps running and taking touches while an ad pauses the app.
  Node& Overlay() { return *m_Overlay; }

  Vec2 CanvasSize() const { return m_CanvasSize; }
  float UnitsPerWorldUnit() const { return m_CanvasSize.y / 10; }
  float UnitsPerPixel() const { return m_UnitsPerPixel; }
  // UI units in a pixel of the frame as it is drawn now. A resized window draws its frame at its new size,
  // while the layout keeps the measures of the launch.
  Vec2 UnitsPerFramePixel() const { return m_UnitsPerFramePixel; }
  void SetFrameSize(Vec2Int pixels);

  // The two moments of a frame at which the UI does its own work. The layout is due in each frame in which
  // a node has noted a change (Node::NoteChange) since the last layout began, so what a receiver works out
  // must follow from what the nodes note alone. A receiver of the layout connected as passable works out
  // only what follows from the tree, as Engine::TreeChanges counts its changes, and from changes of its own
  // that it notes with Engine::NoteLayoutChange; each time it runs, it leaves all worked out. It is passed
  // over while neither has changed since a layout that it ran or was passed over in, and that changed
  // neither, nor has changed in this layout before its turn.
  Signal<> inputDue;
  Signal<> layoutDue;

 private:
  friend class Component;
  friend class Engine;
  friend class Node;

  void BeginFrame();
  void StartComponents();
  void UpdateComponents();
  void FreeDestroyed();
  double IdleSeconds() const;
  void ForEachActiveComponent(const std::function<void(Component&)>& visit);

  Vec2 m_CanvasSize;
  float m_UnitsPerPixel;
  Vec2 m_UnitsPerFramePixel;
  std::unique_ptr<Node> m_Root;
  std::unique_ptr<Node> m_Overlay;
  std::vector<Handle<Component>> m_Unstarted;
  std::vector<Handle<Component>> m_Updating;
  // Where those live at the frame's start lie in m_Updating, which only grows until the next frame.
  std::vector<std::size_t> m_DueForUpdate;
  std::vector<std::unique_ptr<Object>> m_Destroyed;
};

Stage& TheStage();

}  // namespace sumweave
