/*
 * The game mode decides which parts of the bar show, and the level's data then fills them.
 * UpdateGameMode should run before SetData, because the hearts are refreshed only if the stored
 * mode is already Daily. From GameStart on, the level manager's callback drives the time label.
 */
#include "screens/play/bars/message_ui.h"

#include "common/event_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/status_manager.h"
#include "game/levels/level_manager.h"
#include "puzzle/board/history.h"
#include "puzzle/game_const.h"
#include "screens/play/bars/group_fade.h"

namespace sumweave {
namespace {

// A battle can't be paused, so its timer takes the button's place.
constexpr float kTimerX = -67;
// Without the button the text moves 44 units to the right, from -67 to -23.
constexpr float kBattleTimerX = -23;

}  // namespace

void MessageUI::Init(Action timerAction) {
  m_TimerBtn->AddListener(std::move(timerAction));
  EventManager::Instance().RegisterEvent(EventName::UpdateTimerState, *this, &MessageUI::UpdateTimerState);
}

void MessageUI::UpdateGameMode(GameMode gameMode) {
  m_GameMode = gameMode;
  const bool isBattle = gameMode == GameMode::Battle;
  m_HeartGroupObj->SetActive(gameMode == GameMode::Daily);
  m_TimerBtn->GetNode().SetActive(!isBattle);
  m_TimerText->SetText("").GetNode().SetAnchoredPosition({isBattle ? kBattleTimerX : kTimerX, 0});
}

void MessageUI::SetData(const History& history, const LevelRecord& record) {
  m_TimerText->GetNode().SetActive(StatusManager::TimerState());
  m_LevelTypeText->SetText(LanguageController::Instance().GetLevelTypeText(history.LevelType()));
  // Shows the time already on the record, until the callback set in GameStart brings newer values.
  UpdateTime(record.UseTime);
  // Or the hearts of the last challenge would show until the page has turned.
  UpdateErrorText(LevelManager::Instance().GetErrorRemain());
  // Both ending tweens leave the bar at alpha 0 and closed to touches, so each level has to undo
  // that.
  GetNode().SetAlpha(1).SetInteractable(true);
}

void MessageUI::GameStart() {
  LevelManager::Instance().GameStart(Guard([this](int seconds) { UpdateTime(seconds); }));
}

void MessageUI::UpdateErrorText(int remainNum) {
  if (m_GameMode != GameMode::Daily) return;
  // Hearts empty from the end of the row: with 1 life left, index 0 is full and 1 and 2 are empty.
  // Zero or less empties all three, and 3 or more fills them.
  for (int index = 0; Image * heart : m_HeartImages)
    heart->SetSprite(m_HeartSprites[index++ < remainNum ? 0 : 1]);
}

Tween MessageUI::PlayCompleteAni(float time) { return CutOutGroup(GetNode(), time); }

Tween MessageUI::PlayOverAni(float time) { return FadeOutGroup(GetNode(), time); }

void MessageUI::UpdateTime(int seconds) { m_TimerText->SetText(GameConst::ToTimeStr(seconds, true)); }

void MessageUI::UpdateTimerState(const EventInfo& info) {
  // A value that isn't a bool counts as false. In a battle the timer stays visible whatever the
  // event says.
  m_TimerText->GetNode().SetActive(info.Value.As<bool>().value_or(false) || m_GameMode == GameMode::Battle);
}

}  // namespace sumweave
