/*
 * Wires the settings screen to the game's stored switches, to other panels and to the store, legal
 * and feedback calls. The listeners are bound once in OnCreate, while OnShow and OnClose report
 * the visit to analytics with the same way in.
 */
#include "screens/settings/setting_dialog.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/status_manager.h"
#include "game/frame/switch_button.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/analytic_tools.h"
#include "game/publishing/iap_manager.h"
#include "nuvolo/privacy/privacy_manager.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave {
namespace {

// As analytics numbers them.
enum SwitchId { kSound = 1, kVibration, kTimer };
// Sent to analytics as numbers: 0 for open, 1 for close.
enum ClickType { kOpen, kClose };

// Gives the button its starting state, then stores and reports each change. The listener captures
// by value because it outlives this call. The state is read when the dialog is created and isn't
// read again in OnShow.
void BindSwitch(SwitchAniButton& button, SwitchId id, bool isOn, void (*setState)(bool)) {
  button.AddListener(isOn, [=](bool isNowOn) {
    setState(isNowOn);
    AnalyticTools::SwitchState(id, isNowOn);
  });
}

void OnClickHowToPlayBtn() {
  AnalyticTools::ClickHowToPlay();
  UIManager::Instance().ShowUI(Panel::RuleUI);
}

}  // namespace

void SettingDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  BindSwitch(*m_SoundSwitch, kSound, StatusManager::SoundState(), StatusManager::SetSoundState);
  BindSwitch(*m_VibrateSwitch, kVibration, StatusManager::VibrateState(), StatusManager::SetVibrateState);
  BindSwitch(*m_TimerSwitch, kTimer, StatusManager::TimerState(), StatusManager::SetTimerState);
  m_DivisionStyleBtn->AddListener([] { UIManager::Instance().ShowUI(Panel::DiviSign); });
  m_HowToPlayBtn->AddListener(OnClickHowToPlayBtn);
  m_ContactBtn->AddListener([this] { OnClickContactBtn(); });
  m_RestoreBtn->AddListener([] { IAPManager::Instance().Restore(); });
  m_PrivacyBtn->AddListener(Nuvolo::PrivacyManager::ShowPrivacyPolicyView);
  m_TermsBtn->AddListener(Nuvolo::PrivacyManager::ShowTermsOfServiceView);
  m_VersionText->SetPlainText("v" + TheDevice().Facts().appVersion);
  // Hides the whole restore row, though its button is wired above.
  m_RestoreObject->SetActive(false);
}

void SettingDialog::OnShow(const BoxedList& param) {
  m_EnterWay = param.Get<int>(0).value_or(kNoEnterWay);
  AnalyticTools::ClickSet(kOpen, m_EnterWay);
}

void SettingDialog::OnClose(Sequence*) { AnalyticTools::ClickSet(kClose, m_EnterWay); }

// This StatusManager isn't the one that holds the switch states, hence the qualified name.
void SettingDialog::OnClickContactBtn() {
  CloseSelf();
  Nuvolo::StatusManager::Feedback();
}

}  // namespace sumweave
