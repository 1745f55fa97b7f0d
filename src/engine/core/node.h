#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"

namespace sumweave {

// Points of a rectangle, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

enum class SortingLayer { UI, Dialog, UpDialog, Overlay };

// Lifts a subtree out of its place in the drawing order, and out of its ancestors' masks.
struct Sorting {
  SortingLayer layer = SortingLayer::UI;
  int order = 0;
  bool takesTouches = true;
};

enum class Keep { LocalPlacement, WorldPlacement };

// A rectangle in the stage's tree. It owns its children and its components. Children are drawn in order,
// above their parent. A new node is active, 100 units square, and centred in its parent.
class Node final : public Object {
 public:
  class Key {
    friend class Node;
    friend class Stage;
    Key() = default;
  };
  Node(Key, std::string name, Node* parent);

  const std::string& Name() const { return m_Name; }
  Node& SetName(std::string name);
  // The names from the top of the tree down to this node, joined by "/".
  std::string Path() const;

  // The tree

  Node& AddChild(std::string name);
  // Adds a child and lets `build` fill it. The components added meanwhile get their OnCreate and OnEnable
  // only afterwards, children before parents, so each finds its fields wired and its parts ready.
  Node& Assemble(std::string name, const std::function<void(Node&)>& build);
  // The subtree is gone at once: disabled, out of the tree, null through every handle. Its memory stays valid
  // until the end of the frame, so a node may be destroyed from inside its own callbacks.
  void Destroy();

  Node* Parent() const { return m_Parent; }
  // Makes this node the last child of `parent`.
  Node& SetParent(Node& parent, Keep keep = Keep::LocalPlacement);
  // True also for the node itself.
  bool IsInside(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  Node& Child(int index) const { return *m_Children[index]; }
  // A snapshot, safe to walk while the tree changes.
  std::vector<Node*> Children() const;
  // The first descendant of that name, depth first.
  Node* Find(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(m_Parent->ChildCount() - 1); }

  bool IsActiveSelf() const { return m_IsActiveSelf; }
  bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
  Node& SetActive(bool active);
  bool RunsWhilePaused() const override;

  // Components

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  // The first component that is a T, which may also be an interface; null when there is none.
  template <class T>
  T* Get() const {
    for (const auto& component : m_Components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  // Looks on this node, then on each ancestor.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !m_Parent ? found : m_Parent->GetInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  // The rectangle. Its anchors are fractions of the parent's rectangle; its size is the anchors' span plus
  // the size delta; its pivot lies at the anchored position, measured from the same fraction of that span.

  Vec2 AnchorMin() const { return m_AnchorMin; }
  Vec2 AnchorMax() const { return m_AnchorMax; }
  Vec2 Pivot() const { return m_Pivot; }
  Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
  Vec2 SizeDelta() const { return m_SizeDelta; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Node& SetPivot(Vec2 pivot);
  Node& SetAnchoredPosition(Vec2 position);
  Node& SetSizeDelta(Vec2 sizeDelta);

  // Pins the pivot at `position` from one point of the parent, such as Anchor::kTop.
  Node& Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Fills the parent, less `margins`.
  Node& Stretch(const Edges& margins = {});

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width) { return SetSize({width, Height()}); }
  Node& SetHeight(float height) { return SetSize({Width(), height}); }
  // From the lower left anchor to the lower left corner, and likewise for the upper right.
  Vec2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
  Node& SetOffsets(Vec2 min, Vec2 max);
  Node& SetOffsetMin(Vec2 offset) { return SetOffsets(offset, OffsetMax()); }
  Node& SetOffsetMax(Vec2 offset) { return SetOffsets(OffsetMin(), offset); }

  Vec2 Scale() const { return m_Scale; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  // For a receiver of the layout that is passed over while the tree stands (Stage::layoutDue) and sets this
  // node's scale: from now on, every change of the scale, whoever makes it, is one that the next layout must
  // see (Engine::NoteLayoutChange).
  void LayOutOnScaleChange() { m_IsScaleLaidOut = true; }
  // Degrees, anticlockwise.
  float Rotation() const { return m_Rotation; }
  Node& SetRotation(float degrees);

  // Where the pivot is in the parent's local space.
  Vec2 LocalPosition() const;
  Node& SetLocalPosition(Vec2 position);
  // Where the pivot is in world units.
  Vec2 WorldPosition() const { return LocalToWorld({}); }
  Node& SetWorldPosition(Vec2 position);
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;
  bool ContainsWorldPoint(Vec2 world) const;
  Rect LocalRect() const { return LocalRectIn(ParentRect()); }
  Affine LocalToCanvas() const;

  // For walks down the tree, which already know the parent's local rectangle.
  Rect LocalRectIn(const Rect& parentRect) const;
  Affine LocalToParentIn(const Rect& parentRect) const;
  // The last frame in which the scale changed, and likewise the size.
  std::uint64_t ScaledInFrame() const { return m_ScaledInFrame; }
  std::uint64_t ResizedInFrame() const { return m_ResizedInFrame; }
  // The last frame in which anything that places this node or any below it changed: its rectangle, scale,
  // rotation, alpha, touches, sorting, activity, children, components or a mask's settings. A walk of the
  // stage keeps what it found under a node that has not changed since the last walk.
  std::uint64_t TreeChangedInFrame() const { return m_TreeChangedInFrame; }
  // The same for the node alone, not counting what changed below it.
  std::uint64_t ChangedInFrame() const { return m_ChangedInFrame; }
  // Says that something of this node that placement reads has changed.
  void NoteChange();

  // The group. Each of the three applies to the whole subtree, independently of the other two.

  float Alpha() const { return m_Alpha; }
  Node& SetAlpha(float alpha);
  // While false, buttons and other controls still stop touches, but don't act on them.
  bool IsInteractable() const { return m_IsInteractable; }
  bool IsInteractableInHierarchy() const;
  Node& SetInteractable(bool interactable);
  // While false, touches pass through.
  bool BlocksTouches() const { return m_BlocksTouches; }
  Node& SetBlocksTouches(bool blocks);

  const std::optional<Sorting>& GetSorting() const { return m_Sorting; }
  Node& SetSorting(std::optional<Sorting> sorting);

 private:
  friend class Component;
  friend class Stage;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Release(const Component& component);
  std::unique_ptr<Node> Detach();
  std::vector<Handle<Component>> ComponentsOfTree() const;
  void CollectComponents(std::vector<Handle<Component>>& components) const;
  bool IsBeingAssembled() const;
  void CreateComponents();
  void RefreshActivation();
  void SpreadActivation();
  void ExpireTree();
  Rect ParentRect() const { return m_Parent ? m_Parent->LocalRect() : Rect{}; }
  Vec2 AnchorPointIn(const Rect& parentRect) const;

  // What a walk of the stage asks of each node that it passes comes first, side by side.
  Node* m_Parent;
  std::vector<std::unique_ptr<Node>> m_Children;
  std::uint64_t m_TreeChangedInFrame;
  std::uint64_t m_ChangedInFrame;
  bool m_IsActiveSelf = true;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::string m_Name;

  Vec2 m_AnchorMin = Anchor::kCenter;
  Vec2 m_AnchorMax = Anchor::kCenter;
  Vec2 m_Pivot = Anchor::kCenter;
  Vec2 m_AnchoredPosition;
  Vec2 m_SizeDelta{100, 100};
  Vec2 m_Scale{1, 1};
  float m_Rotation = 0;
  std::uint64_t m_ScaledInFrame = 0;
  std::uint64_t m_ResizedInFrame = 0;

  float m_Alpha = 1;
  std::optional<Sorting> m_Sorting;
  bool m_IsInteractable = true;
  bool m_BlocksTouches = true;
  bool m_IsActiveInHierarchy;
  bool m_IsAssembling = false;
  bool m_IsDestroyed = false;
  bool m_IsScaleLaidOut = false;
};

}  // namespace sumweave
