/*
 * Wires the test dialog's buttons and inputs to the game's managers. OnCreate connects the
 * handlers first, then fills the captions and the clock inputs from the managers' current state.
 * Handlers that change a captioned setting call RefreshTexts afterwards, since nothing here
 * listens for changes made elsewhere. The clock offset goes through BindOffsetInput, which writes
 * one part and rereads all four.
 */
#include "screens/home/z_cheat_dialog.h"

#include <vector>

#include "common/number_text.h"
#include "common/split_util.h"
#include "engine/core/registry.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/scene_controller.h"
#include "game/frame/status_manager.h"
#include "game/frame/ui_manager.h"
#include "game/frame/vibrate_util.h"
#include "game/levels/level_manager.h"
#include "services/ad_mediation_service.h"

namespace sumweave {
namespace {

// What the testers' gifts carry instead of a source.
constexpr int kTestSource = -1;
constexpr int kTestCoins = 100;
constexpr int kTestHints = 3;
// The parts of the clock offset, as StatusManager numbers them.
constexpr int kSecondLevel = 0, kMinuteLevel = 1, kHourLevel = 2, kDayLevel = 3;

// Returns a view of a string literal, which outlives any caller.
std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

void ZCheatDialog::OnCreate() {
  m_CloseBtn->AddListener([this] { CloseSelf(); });
  m_JumpLevelBtn->AddListener([this] { OnClickJumpLevelBtn(); });
  // No refresh follows the gifts, as the dialog shows no balance.
  m_AddCoinBtn->AddListener(
      [] { ConsumableManager::Instance().GainCurrency(CurrencyType::Coin, kTestCoins, kTestSource, true); });
  m_AddPropBtn->AddListener(
      [] { ConsumableManager::Instance().GainProp(PropType::Hint, kTestHints, kTestSource, true); });
  m_RemoveTicketBtn->AddListener([this] { OnClickRemoveTicketBtn(); });
  // The dropdown is read at the click, so the vibration follows the latest choice; its value is
  // passed on as it is.
  m_VibrateBtn->AddListener([this] { VibrateUtil::Vibrate(m_VibrateDropdown->Value()); });
  m_LevelConfigBtn->AddListener([this] { OnClickLevelConfigBtn(); });
  m_ResetGuideBtn->AddListener([this] { OnClickResetGuideBtn(); });
  m_MediationDebugBtn->AddListener([this] { OnClickMediationDebugBtn(); });
  m_TimeTestBtn->AddListener([this] { OnClickTimeTestBtn(); });
  m_DailyTestBtn->AddListener([] { DailyChallengeManager::Instance().DailyTest(); });

  // The options are copied out of the array; their order decides which value an entry stands for,
  // so "V_0" must stay first for value 0.
  m_VibrateDropdown->SetOptions({m_VibrateDataList.begin(), m_VibrateDataList.end()});
  m_VibrateDropdown->SetValue(0);
  BindOffsetInput(*m_DayInput, kDayLevel);
  BindOffsetInput(*m_HourInput, kHourLevel);
  BindOffsetInput(*m_MinuteInput, kMinuteLevel);
  BindOffsetInput(*m_SecondInput, kSecondLevel);
  // Both refreshes are needed at the start, because the captions and inputs otherwise change only
  // after an action.
  RefreshTexts();
  RefreshOffsetInputs();
}

// A part of the offset takes digits only; a value that the clock refuses snaps back to the stored one.
void ZCheatDialog::BindOffsetInput(TextInput& input, int level) {
  input.SetFilter([](std::u32string_view text, char32_t added) {
    // `text` is what the input holds before the new character: "123" takes one more digit, "1234"
    // none. A minus sign is refused too, so an offset can't be typed as negative.
    return text.size() < kOffsetDigits && U'0' <= added && added <= U'9';
  });
  input.editEnded.Connect(*this, [this, level](const std::string& text) {
    // Text that doesn't parse changes nothing in the clock; the refresh below then replaces it
    // with the stored value.
    if (const std::optional<int> value = ParseInt(text)) StatusManager::UpdateTimeTest(level, *value);
    RefreshOffsetInputs();
  });
}

// Captions are rebuilt from the managers rather than from a copy, so call this after changing any
// of the three settings.
void ZCheatDialog::RefreshTexts() {
  m_LevelConfigText->SetText(
      fmt::format("ShowLevelConfig\n{0}", BoolText(StatusManager::IsShowLevelConfig())));
  m_ResetGuideText->SetText(fmt::format("IsGuided: {0}", BoolText(PlayerModule::HasGuided())));
  m_TimeTestText->SetText(fmt::format("TimeTest:\n{0}", BoolText(StatusManager::CheckIsTimeTest())));
}

void ZCheatDialog::RefreshOffsetInputs() {
  // These getters must match the levels bound in OnCreate, or an edit would show up in another
  // input.
  m_DayInput->SetText(std::to_string(StatusManager::TimeTest_Day()));
  m_HourInput->SetText(std::to_string(StatusManager::TimeTest_Hour()));
  m_MinuteInput->SetText(std::to_string(StatusManager::TimeTest_Minute()));
  m_SecondInput->SetText(std::to_string(StatusManager::TimeTest_Second()));
}

void ZCheatDialog::OnClickJumpLevelBtn() {
  const std::string text = m_JumpLevelInput->Text();
  const std::optional<SplitUtil::LevelId> level = SplitUtil::SplitLevelString(text);
  // Both error paths return before CloseSelf, so the dialog stays open with the typed text for
  // another try.
  if (!level) return UIManager::Instance().ShowDebugMessage(fmt::format("Error str: {0}", text));
  // The jump must succeed before the Game scene is loaded, since it is what selects the level for
  // it.
  if (!LevelManager::Instance().JumpLevel(level->levelType, level->level)) {
    return UIManager::Instance().ShowDebugMessage(
        fmt::format("Error Level: {0}-{1}", level->levelType, level->level));
  }
  CloseSelf();
  SceneController::Instance().LoadScene(GameScene::Game);
}

void ZCheatDialog::OnClickRemoveTicketBtn() {
  ConsumableManager& wallet = ConsumableManager::Instance();
  // The count is taken once, before any ticket is spent. Compared with a live count, the loop
  // would stop early: of 5 tickets, going one at a time, it would use only 3. With none, it does
  // nothing.
  const int ticketNum = wallet.GetHeartNum(HeartType::Ticket);
  for (int i = 0; i < ticketNum; ++i) wallet.UseHeart(HeartType::Ticket, 0);
}

void ZCheatDialog::OnClickLevelConfigBtn() {
  StatusManager::SetIsShowLevelConfig(!StatusManager::IsShowLevelConfig());
  RefreshTexts();
}

void ZCheatDialog::OnClickResetGuideBtn() {
  // Sets rather than toggles, so a second click changes nothing; the caption then reads "IsGuided:
  // False".
  PlayerModule::SetHasGuided(false);
  RefreshTexts();
}

// The local stand-in of the mediation service has a debugger of its own; without a service there is none.
void ZCheatDialog::OnClickMediationDebugBtn() {
  if (AdMediationService* mediation = TheRegistry().Find<AdMediationService>())
    mediation->ShowMediationDebugger();
}

void ZCheatDialog::OnClickTimeTestBtn() {
  // Flips the test clock on or off; the offset inputs aren't touched, so they need no refresh.
  StatusManager::TurnTimeTest();
  RefreshTexts();
}

}  // namespace sumweave
