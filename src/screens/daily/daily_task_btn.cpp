/*
 * Drives the button that leads to the daily tasks: its lock, countdown, red point, wobble and
 * tick-off. ShowUI sets whether the day is done, and PlayIdleAni then refreshes the parts and
 * starts the wobble if tasks remain. The wobble and the tick-off share one sequence, m_Ani, which
 * InitAni clears before either begins. Two flags tell whether a wobble is running or is waiting
 * for a covering page to leave. While enabled, the button also listens for events that refresh it
 * or bring new tasks.
 */
#include "screens/daily/daily_task_btn.h"

#include <cmath>

#include "common/event_manager.h"
#include "common/event_name.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/daily/daily_task_manager.h"
#include "game/economy/lock_toast.h"
#include "game/economy/player_module.h"
#include "game/frame/audio_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/ui_manager.h"
#include "puzzle/game_const.h"
#include "screens/daily/daily_task_dialog.h"

namespace sumweave {
namespace {

// OnDisable removes the events in this list, so it must name each one that OnEnable registers.
constexpr std::string_view kEvents[] = {EventName::UpdateCDUI, EventName::UpdateRedPoint_DailyTask,
                                        EventName::UpdateDailyTaskData};

// A shake, then a long rest, so that the icon wobbles now and then.
constexpr FrameData LoopAniData[] = {
    {0, Vec3{0, 0, 0}},        {4, Vec3{0, 0, 5.574f}},  {9, Vec3{0, 0, -4.496f}}, {15, Vec3{0, 0, 4.256f}},
    {22, Vec3{0, 0, -4.161f}}, {29, Vec3{0, 0, 2.395f}}, {37, Vec3{0, 0, 0}},      {150, Vec3{0, 0, 0}},
};

constexpr FrameData IconScaleData[] = {
    {0, Vec3{1, 1, 1}}, {10, Vec3{1.05f, 1.05f, 1}}, {20, Vec3{0.95f, 0.95f, 1}}, {26, Vec3{1, 1, 1}}};
constexpr FrameData DoneColorData[] = {{0, Color{1, 1, 1, 0}}, {5, Color{1, 1, 1, 1}}};
// Shared by the last frame of the tick's turn and by UpdateDoneUI, so a button shown as already
// done looks the same as one just ticked off.
constexpr float DoneRestRotation = 52.371f;
constexpr FrameData DoneRotateData[] = {{0, Vec3{0, 0, 86.878f}},
                                        {10, Vec3{0, 0, 58.465f}},
                                        {20, Vec3{0, 0, 41.839f}},
                                        {26, Vec3{0, 0, DoneRestRotation}}};
// The tick swells to nearly twice its width at frame 10, dips to 0.85 and settles at 1 on frame
// 26, together with the icon's scale and the tick's turn.
constexpr FrameData DoneScaleData[] = {{0, Vec3{0.19486f, 0.12878f, 1}},
                                       {6, Vec3{0.70638f, 0.70354f, 1}},
                                       {10, Vec3{1.9685f, 1.4477f, 1}},
                                       {20, Vec3{0.85f, 0.85f, 1}},
                                       {26, Vec3{1, 1, 1}}};

constexpr float ProgressFadeTime = 0.2f;

}  // namespace

void DailyTaskBtn::OnStart() {
  m_Btn->AddListener([this] { OnClickBtn(); });
}

void DailyTaskBtn::OnEnable() {
  EventManager& events = EventManager::Instance();
  events.RegisterEvent(EventName::UpdateCDUI, *this, &DailyTaskBtn::UpdateCDUI);
  events.RegisterEvent(EventName::UpdateRedPoint_DailyTask, *this, &DailyTaskBtn::UpdateRedPoint);
  events.RegisterEvent(EventName::UpdateDailyTaskData, *this, &DailyTaskBtn::UpdateDailyTaskUI);
}

void DailyTaskBtn::OnDisable() {
  InitAni(false);
  // The event manager may already be gone when the program shuts down, and then there is nothing
  // to remove.
  if (!EventManager::CheckInstance()) return;
  for (const std::string_view event : kEvents) EventManager::Instance().RemoveEvent(event, *this);
}

void DailyTaskBtn::ShowUI(bool isDone) {
  m_IsDone = isDone;
  GetNode().SetActive(true);
  InitData();
  UpdateDoneUI();
}

void DailyTaskBtn::PlayIdleAni() {
  UpdateUI();
  // A wobble that a new day's tasks started before the button was shown as done ends here.
  if (m_IsDone) return InitAni(false);
  PlayLoopAni();
}

void DailyTaskBtn::InitData() {
  // Several paths call this, since either animation may be needed first; after the first build it
  // returns at once.
  if (m_LoopAni && m_DoneAni) return;
  m_LoopAni.emplace();
  // The shadow gets the same frames as the icon, so the two move as one.
  for (Node* icon : {m_IconShadowRect, m_IconRect})
    m_LoopAni->Add({*icon, FramePathType::LocalRotate, LoopAniData});
  m_DoneAni.emplace();
  for (Node* icon : {m_IconShadowRect, m_IconRect})
    m_DoneAni->Add({*icon, FramePathType::LocalScale, IconScaleData});
  Node& done = m_DoneRect->GetNode();
  m_DoneAni->Add({done, FramePathType::ImageColor, DoneColorData});
  m_DoneAni->Add({done, FramePathType::LocalRotate, DoneRotateData});
  m_DoneAni->Add({done, FramePathType::LocalScale, DoneScaleData});
}

void DailyTaskBtn::UpdateDoneUI() {
  m_ProgressObj->SetActive(!m_IsDone);
  m_DoneRect->GetNode().SetActive(m_IsDone);
  if (m_IsDone) {
    m_DoneRect->GetNode().SetScale(1).SetRotation(DoneRestRotation);
    m_DoneRect->SetColor(Color{1, 1, 1, 1});
  } else {
    // The tick-off fades the progress part to 0, so its alpha has to be restored when tasks remain
    // again.
    m_ProgressObj->SetAlpha(1);
  }
}

void DailyTaskBtn::UpdateUI() {
  const bool isUnlocked = PlayerModule::IsDailyTaskUnlocked();
  m_LockedObj->SetActive(!isUnlocked);
  m_UnlockedObj->SetActive(isUnlocked);
  if (isUnlocked) {
    UpdateCDUI();
  } else {
    m_LockedText->SetText(LockProgressText(GameConst::UnlockDailyTaskCompleteNum));
  }
  UpdateRedPoint();
  // An animation can be killed halfway, so the icon and its shadow are put back to their resting
  // pose.
  for (Node* icon : {m_IconShadowRect, m_IconRect}) icon->SetScale(1).SetRotation(0);
}

void DailyTaskBtn::UpdateCDUI() { m_CDText->SetText(DailyTaskManager::Instance().GetCountdown()); }

void DailyTaskBtn::UpdateRedPoint() {
  m_RedPointObj->SetActive(PlayerModule::IsDailyTaskUnlocked() && DailyTaskManager::Instance().HasRedPoint());
}

void DailyTaskBtn::UpdateDailyTaskUI() {
  // Cleared before PlayIdleAni, which would otherwise stop at the done state and start no wobble.
  m_IsDone = false;
  UpdateDoneUI();
  if (GetNode().IsActiveInHierarchy()) PlayIdleAni();
}

void DailyTaskBtn::InitAni(bool isInit) {
  m_Ani.Kill();
  // Both flags are cleared on every call, so a caller that wants one set must do so afterwards.
  m_IsWobbling = m_IsWobbleDue = false;
  if (isInit) m_Ani.Restart(*this);
}

void DailyTaskBtn::PlayLoopAni() {
  // A new day's tasks can come before the button was ever shown.
  InitData();
  InitAni(true);
  // Kept apart from StartWobble, so that resuming after a cover does not reset the phase.
  m_WobbleStart = Engine::Get().Time();
  if (m_IsCovered) {
    m_IsWobbleDue = true;
    return;
  }
  StartWobble();
}

void DailyTaskBtn::StartWobble() {
  InitAni(true);
  Sequence wobble = ExtensionMethodMotix::DOFrameGroup(*m_LoopAni);
  // Taken up again where it would be by now, had it gone on all the while.
  const double cycle = wobble.Duration();
  // With a cycle of 5 seconds, a wobble begun at 10 and resumed at 22 starts 12 mod 5 = 2 seconds
  // in. The test for zero avoids a remainder by zero, which is not a number.
  const double played = cycle > 0 ? std::fmod(Engine::Get().Time() - m_WobbleStart, cycle) : 0;
  m_Ani.Append(wobble).SetLoops(Tween::kForever).StartAhead(played);
  m_IsWobbling = true;
}

void DailyTaskBtn::SetCovered(bool isCovered) {
  if (std::exchange(m_IsCovered, isCovered) == isCovered) return;
  // Only a running wobble is stopped. A tick-off leaves m_IsWobbling false, so it plays on under
  // the page.
  if (isCovered && m_IsWobbling) {
    InitAni(false);
    // Set after InitAni, which would clear it.
    m_IsWobbleDue = true;
  } else if (!isCovered && m_IsWobbleDue) {
    StartWobble();
  }
}

void DailyTaskBtn::OnDayTaskDone() {
  InitData();
  InitAni(true);
  m_DoneRect->GetNode().SetActive(true);
  // The sound comes first, then the tick and the 0.2 second fade run side by side, and the dialog
  // opens once both have ended. Hiding the button before that kills the sequence through
  // OnDisable.
  m_Ani.AppendCallback([] { AudioManager::Instance().PlayAudioEffect("complete_banner"); })
      .Append(ExtensionMethodMotix::DOFrameGroup(*m_DoneAni))
      .Join(TweenAlpha(*m_ProgressObj, 0, ProgressFadeTime).OnComplete([this] {
        m_ProgressObj->SetActive(false);
      }))
      .AppendCallback([] { UIManager::Instance().ShowUI(Dialog::DailyTask, {DailyTaskDialog::kAfterDone}); });
}

void DailyTaskBtn::OnClickBtn() {
  if (PlayerModule::IsDailyTaskUnlocked()) {
    UIManager::Instance().ShowUI(Dialog::DailyTask, {DailyTaskDialog::kByTap});
  } else {
    ShowLockToast(GameConst::UnlockDailyTaskCompleteNum);
  }
}

}  // namespace sumweave
