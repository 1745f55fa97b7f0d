/*
 * Listens for prop rewards while enabled and starts one FlyPropItem for each valid event. The item
 * calls back into OnArrive, which plays the sound, the burst and the pulse and then reports the
 * arrival by an event of its own.
 */
#include "screens/play/rewards/fly_prop_ani.h"

#include "common/event_manager.h"
#include "game/frame/audio_manager.h"
#include "screens/play/rewards/fly_prop_item.h"

namespace sumweave {

void FlyPropAni::OnEnable() {
  EventManager::Instance().RegisterEvent(EventName::PlayAddPropAni, *this, &FlyPropAni::PlayAddPropAni);
  m_TriggerParticle->SetActive(false);
}

void FlyPropAni::OnDisable() { EventManager::Instance().RemoveEvent(EventName::PlayAddPropAni, *this); }

void FlyPropAni::PlayAddPropAni(const EventInfo& info) {
  const auto type = info.ValueList.Get<PropType>(0);
  const auto num = info.ValueList.Get<int>(1);
  const auto startPos = info.ValueList.Get<Vec2>(2);
  // An event without a type, a count or a start position starts no flight, and so leads to no
  // arrival event.
  if (!type || !num || !startPos) return;
  BuildFlyPropItem(*m_FlyPropParent).PlayAni(m_WaitTime, *type, *num, *startPos, [this] { OnArrive(); });
}

void FlyPropAni::OnArrive() {
  AudioManager::Instance().PlayAudioEffect("get_hint");
  // Switching off first restarts the burst when an earlier arrival has left it on.
  m_TriggerParticle->SetActive(false).SetActive(true);
  if (m_TriggerRect) PlayPropAni();
  EventManager::Instance().TriggerEvent(EventName::OnDayTaskDoneOver);
}

void FlyPropAni::PlayPropAni() {
  Node& target = m_TriggerRect->SetScale(1);
  Sequence(target)
      .Append(TweenScale(target, 0.9f, Frames(3)).SetEase(Ease::InOutSine))
      .Append(TweenScale(target, 1, Frames(4)).SetEase(Ease::InOutSine));
}

}  // namespace sumweave
