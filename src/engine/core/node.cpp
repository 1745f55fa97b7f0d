/*
 * Builds, rearranges and tears down the tree of nodes. Structural edits move owning pointers in
 * and out of the parents' vectors, and report to the engine through NoteTreeChange and up the
 * ancestors through NoteChange. Whether a node is active in the hierarchy is stored in the node,
 * so an edit that may alter it goes through RefreshActivation, which updates the subtree before
 * the components hear of it. Walks that call into components go over copied lists, since a
 * callback may change the tree.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/stage.h"

namespace sumweave {
namespace {

// `wanted` must be among `owners`, for the search result is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* wanted) {
  const auto found = std::ranges::find(owners, wanted, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*found);
  owners.erase(found);
  return extracted;
}

}  // namespace

// A new node is active itself, so it starts out active in the hierarchy exactly when its parent
// is.
Node::Node(Key, std::string name, Node* parent)
    : m_Parent(parent),
      m_TreeChangedInFrame(Engine::Get().FrameCount()),
      m_ChangedInFrame(m_TreeChangedInFrame),
      m_Name(std::move(name)),
      m_IsActiveInHierarchy(!parent || parent->m_IsActiveInHierarchy) {}

Node& Node::SetName(std::string name) {
  m_Name = std::move(name);
  return *this;
}

// Empty names at the top add no slash: under a top node named "", "Menu" has the path "Menu", and
// its child "Title" has "Menu/Title".
std::string Node::Path() const {
  const std::string above = m_Parent ? m_Parent->Path() : "";
  return above.empty() ? m_Name : above + "/" + m_Name;
}

Node& Node::AddChild(std::string name) {
  Engine::Get().NoteTreeChange();
  NoteChange();
  return *m_Children.emplace_back(std::make_unique<Node>(Key(), std::move(name), this));
}

Node& Node::Assemble(std::string name, const std::function<void(Node&)>& build) {
  Node& child = AddChild(std::move(name));
  child.m_IsAssembling = true;
  build(child);
  child.m_IsAssembling = false;
  // A nested Assemble still finds an ancestor being assembled and leaves its components to the
  // outermost call, which creates them all in one pass.
  if (!child.IsBeingAssembled()) child.CreateComponents();
  return child;
}

bool Node::IsBeingAssembled() const { return m_IsAssembling || (m_Parent && m_Parent->IsBeingAssembled()); }

void Node::CreateComponents() {
  for (Node* child : Children()) child->CreateComponents();
  // Create may lead to more components being added here, which would upset a walk of m_Components
  // itself.
  std::vector<Component*> components;
  for (const auto& component : m_Components) components.push_back(component.get());
  for (Component* component : components) component->Create();
}

void Node::Destroy() {
  assert(m_Parent && "the stage owns the top nodes");
  // The flag is set before any callback runs, so a second Destroy from inside one returns here. It
  // also makes SpreadActivation count the node as inactive.
  if (!IsAlive() || std::exchange(m_IsDestroyed, true)) return;
  RefreshActivation();
  for (const Handle<Component>& component : ComponentsOfTree()) {
    if (component) component->Retire();
  }
  // Handles must still resolve while the components retire, so the subtree expires only after
  // that.
  ExpireTree();
  TheStage().m_Destroyed.push_back(Detach());
}

void Node::ExpireTree() {
  Expire();
  for (const auto& component : m_Components) component->Expire();
  for (const auto& child : m_Children) child->ExpireTree();
}

// m_Parent is left as it was, and SetSiblingIndex relies on that. The caller must keep the result,
// which is now the node's only owner.
std::unique_ptr<Node> Node::Detach() {
  Engine::Get().NoteTreeChange();
  m_Parent->NoteChange();
  return Extract(m_Parent->m_Children, this);
}

Node& Node::SetParent(Node& parent, Keep keep) {
  assert(!parent.IsInside(*this));
  if (!IsAlive()) return *this;
  // Both depend on the ancestors, so they are measured before the move.
  const Affine toCanvas = LocalToCanvas();
  const Vec2 size = Size();

  parent.m_Children.push_back(Detach());
  m_Parent = &parent;
  parent.NoteChange();

  // There is no inverse when, say, the new parent is scaled to zero; the node then keeps its local
  // placement.
  const std::optional<Affine> canvasToParent = parent.LocalToCanvas().Inverse();
  if (keep == Keep::WorldPlacement && canvasToParent) {
    const Affine toParent = *canvasToParent * toCanvas;
    // A flip in x would otherwise be read as a half turn. If toParent.xAxis is (-1, 0) and the
    // node's scale.x is negative, the axis is turned back to (1, 0), which gives 0 degrees instead
    // of 180, and the flip goes into the scale.
    const float mirror = m_Scale.x < 0 ? -1 : 1;
    const Vec2 xAxis = toParent.xAxis * mirror;
    SetSize(size).SetLocalPosition(toParent.origin);
    SetScale(toParent.Scale() * Vec2{mirror, m_Scale.y < 0 ? -1.0f : 1.0f});
    SetRotation(std::atan2(xAxis.y, xAxis.x) / Radians(1));
  }
  RefreshActivation();
  return *this;
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.push_back(child.get());
  return children;
}

Node* Node::Find(std::string_view name) const {
  for (const auto& child : m_Children) {
    if (child->m_Name == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  const auto& siblings = m_Parent->m_Children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!IsAlive()) return;
  // The index counts places among the other siblings, as the node is out of the list when it is
  // clamped. Of three children two remain, so 0 to 2 are valid and 2 puts it last.
  std::unique_ptr<Node> self = Detach();
  auto& siblings = m_Parent->m_Children;
  siblings.insert(siblings.begin() + std::clamp(index, 0, m_Parent->ChildCount()), std::move(self));
}

Node& Node::SetActive(bool active) {
  if (std::exchange(m_IsActiveSelf, active) != active) {
    Engine::Get().NoteTreeChange();
    NoteChange();
  }
  RefreshActivation();
  return *this;
}

// The whole subtree is flagged before any component is told, so that each callback sees the final state.
void Node::RefreshActivation() {
  const bool wasActive = m_IsActiveInHierarchy;
  SpreadActivation();
  if (m_IsActiveInHierarchy == wasActive) return;
  // Handles, because one component's callback may destroy another that is still to come.
  for (const Handle<Component>& component : ComponentsOfTree()) {
    if (component) component->RefreshLiveness();
  }
}

void Node::SpreadActivation() {
  const bool active = m_IsActiveSelf && !m_IsDestroyed && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
  // The new state is stored before the children read it through m_Parent. A node whose state stays
  // the same ends the descent: a child switched off itself stays inactive when its parent is
  // switched on, and so does all below it.
  if (std::exchange(m_IsActiveInHierarchy, active) == active) return;
  if (!active) {
    for (const auto& component : m_Components) component->StopAllRoutines();
  }
  for (const auto& child : m_Children) child->SpreadActivation();
}

bool Node::RunsWhilePaused() const { return IsInside(TheStage().Overlay()); }

void Node::Attach(std::unique_ptr<Component> component) {
  Engine::Get().NoteTreeChange();
  NoteChange();
  Component& attached = *m_Components.emplace_back(std::move(component));
  attached.m_Node = this;
  // During assembly, CreateComponents does this later.
  if (!IsBeingAssembled()) attached.Create();
}

std::unique_ptr<Component> Node::Release(const Component& component) {
  Engine::Get().NoteTreeChange();
  NoteChange();
  return Extract(m_Components, &component);
}

std::vector<Handle<Component>> Node::ComponentsOfTree() const {
  std::vector<Handle<Component>> components;
  CollectComponents(components);
  return components;
}

void Node::CollectComponents(std::vector<Handle<Component>>& components) const {
  for (const auto& component : m_Components) components.emplace_back(component.get());
  for (const auto& child : m_Children) child->CollectComponents(components);
}

Node& Node::SetAlpha(float alpha) {
  // Compared after clamping, so 1.5 on an opaque node is no change.
  const float clamped = Clamp01(alpha);
  if (std::exchange(m_Alpha, clamped) != clamped) NoteChange();
  return *this;
}

bool Node::IsInteractableInHierarchy() const {
  return m_IsInteractable && (!m_Parent || m_Parent->IsInteractableInHierarchy());
}

// Notes no change, since IsInteractableInHierarchy asks the ancestors afresh at every call.
Node& Node::SetInteractable(bool interactable) {
  m_IsInteractable = interactable;
  return *this;
}

Node& Node::SetBlocksTouches(bool blocks) {
  if (std::exchange(m_BlocksTouches, blocks) != blocks) NoteChange();
  return *this;
}

Node& Node::SetSorting(std::optional<Sorting> sorting) {
  m_Sorting = sorting;
  NoteChange();
  return *this;
}

}  // namespace sumweave
