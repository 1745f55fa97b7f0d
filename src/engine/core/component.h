#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace sumweave {

class Node;

// A behaviour or a look attached to a node, which owns it. Made by Node::Add; its constructor can't reach
// the node yet, so set-up belongs in OnCreate.
class Component : public Object {
 public:
  Node& GetNode() const { return *m_Node; }

  bool IsEnabled() const { return m_IsEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active along with all its ancestors.
  bool IsActiveAndEnabled() const { return m_IsLive; }

  // Takes this component off its node. Like a node, it is gone at once and freed at the end of the frame.
  void Remove();

  // Runs `routine` at once, up to its first wait. It ends when the node is deactivated, and doesn't begin on
  // a node that is inactive.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++m_RoutineEpoch; }

  bool RunsWhilePaused() const override;
  // Whether it draws, that is whether it is a graphic: a question that each frame asks of every component
  // shown, and is cheaper to answer so than by its type.
  virtual bool Draws() const { return false; }
  // Likewise whether it is a mask, which each frame asks of every node shown that has children.
  virtual bool Confines() const { return false; }

 protected:
  // At once when added, even to an inactive node; inside Node::Assemble, when the assembly is complete.
  virtual void OnCreate() {}
  // At once whenever IsActiveAndEnabled changes.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, after the first OnEnable and before the component is first updated or drawn.
  virtual void OnStart() {}
  // Every frame, but only after SetUpdating(true).
  virtual void OnUpdate(float /*deltaTime*/) {}
  // How long an updating component can do without a frame. It then gets all the time at once.
  virtual double IdleSeconds() const { return 0; }
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}
  // At once when it or its node is destroyed, but not when the launch ends.
  virtual void OnDestroy() {}

  void SetUpdating(bool updating);
  // Says that something of this component that drawing reads has changed (Node::NoteChange), once it is on
  // a node.
  void NoteChangeToNode();

 private:
  friend class Engine;
  friend class Node;
  friend class Stage;
  friend struct RoutineState;

  void Create();
  void RefreshLiveness();
  void Retire();
  bool WantsUpdate() const { return m_IsUpdating && m_IsLive; }

  Node* m_Node = nullptr;
  int m_RoutineEpoch = 0;  // routines begun in an earlier epoch are over
  bool m_IsEnabled = true;
  bool m_IsCreated = false;
  bool m_IsLive = false;
  bool m_IsStarted = false;
  bool m_IsRetired = false;
  bool m_IsUpdating = false;
  bool m_IsListedForUpdate = false;
};

}  // namespace sumweave
