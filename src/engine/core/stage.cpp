/*
 * Fits the canvas to the screen and takes components through start, update and destruction.
 * BeginFrame notes positions in m_Updating that UpdateComponents follows later, so nothing may be
 * erased from that list in between. A component is updated only once StartComponents has marked it
 * started. Destroyed objects stay allocated in m_Destroyed until FreeDestroyed.
 */
#include "engine/core/stage.h"

#include <algorithm>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace sumweave {

Stage& TheStage() { return Engine::Get().GetStage(); }

// Both sides must be above zero. A 720x1600 screen is narrower than the reference, so its canvas
// is 1080x2400 at 1.5 units a pixel; 1536x2048 is wider and gets 1440x1920.
Stage::Stage(Vec2Int screenSize) {
  const Vec2 pixels{static_cast<float>(screenSize.x), static_cast<float>(screenSize.y)};
  const bool isNarrow = pixels.x / pixels.y < kReferenceSize.x / kReferenceSize.y;
  m_CanvasSize = isNarrow ? Vec2{kReferenceSize.x, pixels.y * kReferenceSize.x / pixels.x}
                          : Vec2{pixels.x * kReferenceSize.y / pixels.y, kReferenceSize.y};
  m_UnitsPerPixel = m_CanvasSize.y / pixels.y;
  // Divides the canvas size, so it must come after that is set.
  SetFrameSize(screenSize);

  m_Root = std::make_unique<Node>(Node::Key(), "", nullptr);
  m_Root->SetSize(m_CanvasSize);
  m_Overlay = std::make_unique<Node>(Node::Key(), "Overlay", nullptr);
  m_Overlay->SetSize(m_CanvasSize).SetSorting(Sorting{SortingLayer::Overlay});
}

Stage::~Stage() = default;

void Stage::SetFrameSize(Vec2Int pixels) {
  // The floor of 1 keeps an empty frame from dividing by zero. The axes can differ: a 1080x2400
  // canvas in a 540x2400 frame gives 2 and 1.
  m_UnitsPerFramePixel = {m_CanvasSize.x / static_cast<float>(std::max(pixels.x, 1)),
                          m_CanvasSize.y / static_cast<float>(std::max(pixels.y, 1))};
}

void Stage::BeginFrame() {
  std::erase_if(m_Updating, [](const Handle<Component>& component) { return !component; });
  m_DueForUpdate.clear();
  for (std::size_t i = 0; i < m_Updating.size(); ++i) {
    if (m_Updating[i]->IsActiveAndEnabled()) m_DueForUpdate.push_back(i);
  }
}

void Stage::StartComponents() {
  // By index, because a start may create more components, which start in the same pass.
  for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
    Component* component = m_Unstarted[i].Get();
    // Stays listed, to be tried again in a later pass.
    if (component && !Engine::Get().IsRunning(*component)) continue;
    m_Unstarted[i] = nullptr;
    // The exchange comes last, so an inactive component is not marked as started, and one listed
    // twice starts once.
    if (component && component->IsActiveAndEnabled() && !std::exchange(component->m_IsStarted, true)) {
      component->OnStart();
    }
  }
  std::erase_if(m_Unstarted, [](const Handle<Component>& component) { return !component; });
}

void Stage::UpdateComponents() {
  const Engine& engine = Engine::Get();
  for (const std::size_t due : m_DueForUpdate) {
    Component* component = m_Updating[due].Get();
    // Asked again here, since a start or an earlier update may have destroyed or changed the
    // component since BeginFrame.
    if (component && component->WantsUpdate() && component->m_IsStarted && engine.IsRunning(*component)) {
      component->OnUpdate(engine.DeltaTime());
    }
  }
}

void Stage::FreeDestroyed() { m_Destroyed.clear(); }

// Zero while a running component still awaits its start, infinity when nothing needs a frame,
// otherwise the shortest time that an updating component can idle.
double Stage::IdleSeconds() const {
  const Engine& engine = Engine::Get();
  for (const Handle<Component>& component : m_Unstarted) {
    if (component && engine.IsRunning(*component)) return 0;
  }
  double idle = std::numeric_limits<double>::infinity();
  for (const Handle<Component>& component : m_Updating) {
    if (component && component->WantsUpdate() && engine.IsRunning(*component)) {
      idle = std::min(idle, component->IdleSeconds());
    }
  }
  return idle;
}

void Stage::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
  for (Node* top : {m_Root.get(), m_Overlay.get()}) {
    for (const Handle<Component>& component : top->ComponentsOfTree()) {
      // Checked just before each visit, because an earlier one may have destroyed or deactivated
      // it.
      if (component && component->IsActiveAndEnabled()) visit(*component);
    }
  }
}

}  // namespace sumweave
