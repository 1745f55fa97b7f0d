/*
 * Takes a component through creation, spells of being live, and retirement. SetEnabled, Create and
 * Retire each change a condition and then call RefreshLiveness, which calls OnEnable or OnDisable
 * only when the outcome differs.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/routine_runner.h"
#include "engine/core/stage.h"

namespace sumweave {

void Component::SetEnabled(bool enabled) {
  if (std::exchange(m_IsEnabled, enabled) != enabled && m_Node) m_Node->NoteChange();
  RefreshLiveness();
}

void Component::NoteChangeToNode() {
  if (m_Node) m_Node->NoteChange();
}

void Component::Remove() {
  if (m_IsRetired) return;
  Retire();
  Expire();
  // Ownership moves to the stage's list, so a component can remove itself from inside its own
  // callback.
  TheStage().m_Destroyed.push_back(m_Node->Release(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsAlive() || !m_Node->IsActiveInHierarchy()) return {};
  return Engine::Get().Routines().Start(*this, this, std::move(routine));
}

bool Component::RunsWhilePaused() const { return m_Node->RunsWhilePaused(); }

void Component::SetUpdating(bool updating) {
  m_IsUpdating = updating;
  if (updating && !std::exchange(m_IsListedForUpdate, true)) TheStage().m_Updating.emplace_back(this);
}

void Component::Create() {
  if (m_IsRetired || std::exchange(m_IsCreated, true)) return;
  OnCreate();
  RefreshLiveness();
}

void Component::RefreshLiveness() {
  // m_IsCreated is tested first, so SetEnabled in a constructor never reaches the null m_Node.
  const bool live = m_IsCreated && m_IsEnabled && !m_IsRetired && m_Node->IsActiveInHierarchy();
  if (std::exchange(m_IsLive, live) == live) return;
  if (!live) return OnDisable();
  if (!m_IsStarted) TheStage().m_Unstarted.emplace_back(this);
  OnEnable();
}

void Component::Retire() {
  if (std::exchange(m_IsRetired, true)) return;
  // The retired flag now forces `live` to false, so OnDisable precedes OnDestroy.
  RefreshLiveness();
  if (m_IsCreated) OnDestroy();
}

}  // namespace sumweave
