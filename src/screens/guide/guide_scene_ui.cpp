/*
 * Runs the tutorial from the first tap to the closing page. m_StepID holds the current step:
 * ShowMessage sets up its mask, text, board and hand, and the board calls TriggerStep when the
 * gesture is made, which moves on to the next. Once the board reports that its success is over,
 * the rules panel and the division-sign panel follow, each opened by the one before. Finishing and
 * skipping both end in GuideOver.
 */
#include "screens/guide/guide_scene_ui.h"

#include "common/event_manager.h"
#include "common/event_name.h"
#include "common/extension_method.h"
#include "engine/ui/label.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "screens/guide/guide_board.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/guide/guide_step_data.h"
#include "screens/guide/guide_success_ui.h"

namespace sumweave {
namespace {

constexpr char kLevelString[] = "20000;0;10000;1_3_1_5+5?=10?,3_5_4_9-5?=4";
constexpr float kFadeInTime = 0.3f;
constexpr float kRuleDelay = 0.2f;
constexpr float kMessageFadeTime = 0.15f;
constexpr Color kOnMask{1, 1, 1, 1};
constexpr Color kOnPaper{0, 0, 0, 1};

// How far the player has come, as analytics hears it: the start, the three steps, then the two panels.
constexpr const char* kStageNames[] = {"Start",      "ClickCell",   "ClickNum",
                                       "DragPutNum", "ClickRuleOK", "ClickDiviStyleOK"};
// Stages 1 to 3 are the step IDs themselves, so TriggerStep can report m_StepID directly; the
// stages around them need constants.
constexpr int kStartStage = 0;
constexpr int kRuleStage = 4;
constexpr int kDiviSignStage = 5;

void ReportStage(int stage) { AnalyticTools::Guide(stage, kStageNames[stage], false); }

}  // namespace

void GuideSceneUI::InitUI() {
  m_SkipBtn->AddListener([this] { OnClickSkipBtn(); });
  m_BoardRegion->Init([this](int stepID) { TriggerStep(stepID); },
                      [this] { m_SkipBtn->GetNode().SetActive(false); }, [this] { OnSuccessOver(); });
  m_MaskObj->SetActive(false);
  m_GuideHandUI->Hide();
  m_SuccessUI->Hide();
}

void GuideSceneUI::OnEnable() {
  EventManager& events = EventManager::Instance();
  events.RegisterEvent(EventName::UI_EVENT_EXIST_SHOW_DIALOG, *this, [this] { FadeMessage(false); });
  events.RegisterEvent(EventName::UI_EVENT_CLOSE_ALL_DIALOG, *this, [this] { FadeMessage(true); });
}

void GuideSceneUI::OnDisable() {
  // On shutdown the event manager may be gone before this page, and then there is nothing to
  // unsubscribe from.
  if (!EventManager::CheckInstance()) return;
  EventManager& events = EventManager::Instance();
  for (const std::string_view event :
       {EventName::UI_EVENT_EXIST_SHOW_DIALOG, EventName::UI_EVENT_CLOSE_ALL_DIALOG})
    events.RemoveEvent(event, *this);
}

void GuideSceneUI::FadeMessage(bool isShown) {
  // Both directions share one sequence, so when a popup opens and closes quickly, the later fade
  // replaces the earlier one.
  m_MessageAni.Restart(*this).Append(TweenAlpha(*m_MessageObj, isShown ? 1 : 0, kMessageFadeTime));
}

void GuideSceneUI::ShowUI() {
  SceneUIBase::ShowUI();
  m_StepID = GuideStep::kTapCell;
  m_BoardRegion->SetData(History::GetConfig(0, kLevelString, false));
  TweenAlpha(GetNode().SetAlpha(0), 1, kFadeInTime);
  ReportStage(kStartStage);
}

void GuideSceneUI::OnShowOver() {
  // Play and the first instruction wait until the page has finished appearing; ShowUI has already
  // given the board its data.
  m_BoardRegion->GameStart();
  ShowMessage();
}

void GuideSceneUI::ShowMessage() {
  const GuideStepData* step = GuideStepData::GetStepData(m_StepID);
  // After the third step m_StepID is 4, which has no data, so the last message stays and the hand,
  // hidden by TriggerStep, is not shown again.
  if (!step) return;
  // The drag step leaves the page undarkened, so its text turns from white to black.
  const bool hasMask = m_StepID != GuideStep::kDragNum;
  m_MaskObj->SetActive(hasMask);
  m_MessageText->SetText(Translate(step->Message)).SetColor(hasMask ? kOnMask : kOnPaper);
  ExtensionMethod::ShowProgress(*m_StepText, m_StepID, GuideStepData::GetStepCount());
  m_BoardRegion->SetStepID(m_StepID);
  PointAtStep();
}

void GuideSceneUI::PointAtStep() {
  CellItem& firstCell = m_BoardRegion->GetCellItem(GuideBoard::CellPos1);
  NumItem& firstNum = m_BoardRegion->GetNumItem(GuideBoard::NumID1);
  // Both are set at every step, so that the previous target drops back: step 2 lowers the cell and
  // raises the tile, and step 3 lowers both.
  firstCell.SetHighLayer(m_StepID == GuideStep::kTapCell);
  firstNum.SetHighLayer(m_StepID == GuideStep::kTapNum);
  if (m_StepID != GuideStep::kDragNum) {
    return m_GuideHandUI->Show(m_StepID == GuideStep::kTapCell ? firstCell.GetPos() : firstNum.GetPos(), true,
                               0);
  }
  const NumItem& secondNum = m_BoardRegion->GetNumItem(GuideBoard::NumID2);
  m_GuideHandUI->Show(&secondNum, secondNum.GetPos(),
                      m_BoardRegion->GetCellItem(GuideBoard::CellPos2).GetPos());
}

void GuideSceneUI::TriggerStep(int stepID) {
  // A gesture that belongs to another step neither advances the tutorial nor gets reported.
  if (stepID != m_StepID) return;
  // Reports the step just finished and then advances: completing step 1 reports "ClickCell" and
  // leaves m_StepID at 2.
  ReportStage(m_StepID++);
  m_GuideHandUI->Hide();
  ShowMessage();
}

void GuideSceneUI::OnSuccessOver() {
  CallAfter(*this, kRuleDelay,
            [this] { UIManager::Instance().ShowUI(Panel::RuleUI, {Guard([this] { OnClickRuleOKBtn(); })}); });
}

void GuideSceneUI::OnClickRuleOKBtn() {
  ReportStage(kRuleStage);
  UIManager::Instance().ShowUI(Panel::DiviSign, {Guard([this] { ShowCompleteUI(); })});
}

void GuideSceneUI::ShowCompleteUI() {
  ReportStage(kDiviSignStage);
  GuideOver();
}

void GuideSceneUI::OnClickSkipBtn() {
  UIManager::Instance().ShowUI(Dialog::SkipTutorial, {Guard([this] { SkipGuide(); })});
}

void GuideSceneUI::SkipGuide() {
  // Carries the step at which the player left, so skipping during step 2 reports 2.
  AnalyticTools::Guide(m_StepID, "Skip", true);
  m_GuideHandUI->Hide();
  GuideOver();
}

void GuideSceneUI::GuideOver() {
  PlayerModule::SetHasGuided(true);
  // The skip button sits inside m_TitleObj and disappears with it.
  for (Node* part : {m_BoardUIObj, m_TitleObj, m_MaskObj}) part->SetActive(false);
  m_SuccessUI->Show();
}

}  // namespace sumweave
