#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "common/date_time.h"
#include "common/enum_util.h"
#include "common/templates.h"
#include "game/frame/language_controller.h"
#include "game/frame/ui_path.h"
#include "journeys/play_journey.h"
#include "puzzle/game_const.h"
#include "support/failing_disk.h"

namespace sumweave {
namespace {

using testing::Combine;
using testing::Values;
using testing::ValuesIn;

class ViewJourney;

// The player's own number on a board.
constexpr int kPlayerID = 250301;

// Where a view's way begins.
enum class Start {
  FirstLaunch,      // an empty data folder
  Tutorial,         // the privacy policy accepted
  Beginner,         // two levels won
  FourWon,          // a win away from the daily challenge
  NineteenWon,      // a win away from battles
  Player,           // thirty levels won, all that they unlock announced
  NoHints,          // a player with no hint left
  NoTickets,        // a player with no battle ticket left
  TestBuild,        // a player on a test build
  TasksNearlyDone,  // a player a win away from finishing the day's tasks
  Rated,            // a player who has answered the rate prompt, and so sees ads between levels
  CupWon,           // a player who solved every day of February and opened its cup's box
  WeekWon,          // a player who finished second on last week's hat board, whose reward is due
};

// A hat board of last week, 2 to 9 March, that the player finished second on, so that a launch finds that
// week over with its reward due. Rivals keep their scores: their best is what they have.
std::string LastWeeksHatBoard() {
  constexpr std::string_view kNames[] = {"Ada",   "Bruno", "Cleo", "Dario", "Elif", "Finn",
                                         "Greta", "Hugo",  "Ines", "Jonas", "Kaia", "Luca"};
  constexpr int kRows = 101;
  constexpr int kPlayersRank = 2;
  std::vector<std::string> rows;
  for (int rank = 1; rank <= kRows; ++rank) {
    if (rank == kPlayersRank) {
      rows.push_back(fmt::format("{0},Player{0},1;-1;196;0;{1};{1};0", kPlayerID, kPlayersRank));
      continue;
    }
    const int score = 200 - 2 * rank;
    rows.push_back(fmt::format("{},{}{},{};{};{};0;{};{};0", 400000 + rank, kNames[rank % 12], rank / 12 + 1,
                               rank % 11 + 1, score, score, rank, rank));
  }
  // The binary form of a local midnight: its ticks, which in the fixture's universal time are those of the
  // same instant, under the top bit of the local kind. The clock that converts zones runs only with the app.
  const auto midnight = [](int day) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(DateTime(2026, 3, day).Ticks()) |
                                     std::uint64_t{1} << 63);
  };
  return fmt::format("{}#{}#{}", midnight(2), midnight(9), fmt::join(rows, "|"));
}

// A view that the player can reach, and the way there by touch.
struct View {
  std::string_view name;
  Start start;
  std::function<void(ViewJourney&)> open;
};

void PrintTo(const View& view, std::ostream* out) { *out << view.name; }

class ViewJourney : public WithFailingDisk,
                    public PlayJourney,
                    public testing::WithParamInterface<std::tuple<std::string_view, View>> {
 protected:
  static constexpr int kPlayerLevels = 30;
  static constexpr std::pair<Start, int> kLevelsWon[] = {
      {Start::Beginner, 2}, {Start::FourWon, 4}, {Start::NineteenWon, 19}};
  // Until the level-complete page has had its say.
  static constexpr double kPageSettles = 3;
  // Its last digit is odd.
  static constexpr char kTestVersion[] = "1.0.1";

  void LaunchAt(Start start) {
    if (start == Start::Tutorial) WriteSave({{"nuvo_privacy_policy_shown", 1}});
    for (const auto& [at, levels] : kLevelsWon) {
      if (start == at) WriteProgress(levels);
    }
    if (start >= Start::Player) WriteProgress(kPlayerLevels);
    if (start == Start::NoHints) WriteSave({{"PropData", "0_0"}});
    if (start == Start::NoTickets) WriteSave({{"HeartData", "0_0"}});
    if (start == Start::TestBuild) options.appVersion = kTestVersion;
    // Tasks of the fixture's day (in ticks), each a win short of its target.
    if (start == Start::TasksNearlyDone)
      WriteSave({{"DayTaskDatas", "639086976000000000;0_5_0,16_129_0,15_12_0;0"}});
    if (start == Start::Rated) WriteSave({{"nuvo_has_rated", 1}});
    if (start == Start::CupWon) {
      std::string february;
      for (int day = 1; day <= 28; ++day) february += day < 28 ? "2," : "2;2";
      WriteSave({{"DailyMonthData_2026_2", february}});
    }
    if (start == Start::WeekWon) {
      WriteSave({{"PlayerData", fmt::format("{0},Player{0},1", kPlayerID)},
                 {"Common_Week_RankData", LastWeeksHatBoard()}});
    }
    Launch();
    if (start >= Start::Beginner) WaitForScene("Home");
  }

 public:
  void Opens(std::string_view tap, std::string_view popup) {
    Tap(tap);
    WaitForPopup(popup);
  }
  void Shows(std::string_view tap, std::string_view node) {
    Tap(tap);
    WaitFor(node);
  }
  void Play(std::string_view mode) {
    Tap(mode);
    WaitForPlay();
  }
  // Enters a relax level on a disk that fails so, and waits for the notice that says it.
  void SaveFails(int systemError) {
    disk.Fail(systemError);
    Play("m_RelaxModeBtn");
    SaveFails();
  }
  // Waits for the notice, and takes the line that the first failure logged.
  void SaveFails() {
    WaitFor(kSaveNotice);
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
  }
  void Win() {
    Play("m_RelaxModeBtn");
    Solve();
  }
  void WinAndGoHome() {
    Win();
    WaitFor("m_NextBtn");
    Wait(kPageSettles);
    Tap("m_BackBtn");
    WaitForScene("Home");
  }
  void PlayBattle() {
    Shows("m_BattleBar", "m_ManualBtn");
    Opens("m_PlayBtn", "BattleMatchDialog");
    WaitForNoPopup();
    WaitForPlay();
  }
  void WinBattle() {
    PlayBattle();
    Solve();
    Shows("m_BattleResultUI", "m_WinStreakTipBtn");
  }
  void OpenProfile() { Opens("m_ProfileBtn", "ProfilePanel"); }
  // Taps the tab at `index` of those that `name` ends, and waits until it is the one selected.
  void TapTab(std::string_view name, size_t index) {
    const auto tab = [&] {
      const std::vector<SeenNode> tabs = FindAll(name);
      return tabs.size() > index ? std::optional(tabs[index]) : std::nullopt;
    };
    WaitUntil([&] { return tab() && tab()->isTappable; }, name);
    driver->Tap(tab()->rect.Center());
    WaitUntil(
        [&] {
          const std::vector<SeenNode> selected = FindAll("/m_SelectedText");
          return std::ranges::any_of(selected,
                                     [&](const SeenNode& text) { return text.node->IsInside(*tab()->node); });
        },
        "the tab to be selected");
  }
};

constexpr double kRivalsLongestGame = 240;

// Each from the start that it names, as a player gets there. The popups that are not reached by a tap on Home
// follow from playing: a win, a new player's second win in a launch, a threshold of wins, a lost battle.
const View kViews[] = {
    {"loading", Start::FirstLaunch, [](ViewJourney& j) { j.WaitFor("m_ProgressText"); }},
    {"privacy", Start::FirstLaunch, [](ViewJourney& j) { j.WaitForPopup("PrivacyUIDialog"); }},
    {"tutorial", Start::Tutorial, [](ViewJourney& j) { j.WaitForScene("Guide"); }},
    {"skip_tutorial", Start::Tutorial, [](ViewJourney& j) { j.Opens("m_SkipBtn", "SkipTutorialDialog"); }},
    {"tutorial_done", Start::Tutorial,
     [](ViewJourney& j) {
       j.WaitForScene("Guide");
       j.Solve();
       j.WaitForPopup("RuleUIPanel");
       j.Opens("m_OKBtn", "DiviSignPanel");
       j.Shows("m_OKBtn", "m_NewGameBtn");
     }},
    {"home", Start::Player, [](ViewJourney& j) { j.WaitFor("m_RelaxModeBtn"); }},
    {"home_locked", Start::Beginner, [](ViewJourney& j) { j.WaitFor("m_RelaxModeBtn"); }},
    {"battle_tab", Start::Player, [](ViewJourney& j) { j.Shows("m_BattleBar", "m_ManualBtn"); }},
    {"daily_tab", Start::Player, [](ViewJourney& j) { j.Shows("m_DailyBar", "m_BoxBtn"); }},
    {"daily_tasks", Start::Player, [](ViewJourney& j) { j.Opens("m_DailyTaskBtn", "DailyTaskDialog"); }},
    {"profile", Start::Player, [](ViewJourney& j) { j.OpenProfile(); }},
    {"change_avatar", Start::Player,
     [](ViewJourney& j) {
       j.OpenProfile();
       j.Opens("m_ChangeAvatarBtn", "ChangeAvatarDialog");
     }},
    {"change_name", Start::Player,
     [](ViewJourney& j) {
       j.OpenProfile();
       j.Opens("m_ChangeNameBtn", "ChangeNameDialog");
     }},
    {"reset_statistics", Start::Player,
     [](ViewJourney& j) {
       j.OpenProfile();
       j.Opens("m_ResetBtn", "ConfirmClearDataDialog");
     }},
    {"collection", Start::Player, [](ViewJourney& j) { j.Opens("m_CollectionBtn", "CollectionPanel"); }},
    {"collection_show", Start::CupWon,
     [](ViewJourney& j) {
       j.Opens("m_CollectionBtn", "CollectionPanel");
       j.Opens("MonthCupItem/m_Btn", "CollectionShowPanel");
     }},
    {"unlock_daily", Start::FourWon,
     [](ViewJourney& j) {
       j.WinAndGoHome();
       j.WaitForPopup("UnlockDailyDialog");
     }},
    {"unlock_battle", Start::NineteenWon,
     [](ViewJourney& j) {
       j.WinAndGoHome();
       j.WaitForPopup("UnlockBattleDialog");
     }},
    {"test_dialog", Start::TestBuild,
     [](ViewJourney& j) {
       for (int tap = 0; tap < 5; ++tap) j.Tap("m_TestBtn");
       j.Opens("m_TestBtn", "ZCheatDialog");
     }},
    {"settings", Start::Player, [](ViewJourney& j) { j.Opens("m_SettingBtn", "SettingDialog"); }},
    {"division_sign", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_SettingBtn", "SettingDialog");
       j.Opens("m_DivisionStyleBtn", "DiviSignPanel");
     }},
    {"how_to_play", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_SettingBtn", "SettingDialog");
       j.Opens("m_HowToPlayBtn", "RuleUIPanel");
     }},
    {"privacy_page", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_SettingBtn", "SettingDialog");
       j.Shows("m_PrivacyBtn", "PageClose");
     }},
    {"terms_page", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_SettingBtn", "SettingDialog");
       j.Shows("m_TermsBtn", "PageClose");
     }},
    {"free_coins", Start::Player,
     [](ViewJourney& j) { j.Opens("m_CurrencyNumUI/m_Btn", "VideoCoinDialog"); }},
    {"simulated_ad", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_CurrencyNumUI/m_Btn", "VideoCoinDialog");
       j.Shows("m_VideoBtn", "AdClose");
     }},
    {"no_ads", Start::Player, [](ViewJourney& j) { j.Opens("m_NoAdsBtn/m_Obj", "NoAdsDialog"); }},
    {"simulated_store", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_NoAdsBtn/m_Obj", "NoAdsDialog");
       j.Shows("m_BuyBtn", "StoreConfirm");
     }},
    {"purchase_loading", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_NoAdsBtn/m_Obj", "NoAdsDialog");
       j.Shows("m_BuyBtn", "StoreConfirm");
       j.Opens("StoreConfirm", "PurchaseLoadingPanel");
     }},
    {"rank_reward", Start::WeekWon, [](ViewJourney& j) { j.WaitForPopup("RankRewardPanel"); }},
    {"brain_start", Start::WeekWon,
     [](ViewJourney& j) {
       j.WaitForPopup("RankRewardPanel");
       j.Opens("m_ClaimBtn", "BrainStartDialog");
     }},
    {"leaderboard", Start::Player, [](ViewJourney& j) { j.Opens("m_RankBtn", "RankPanel"); }},
    {"leaderboard_tip", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_RankBtn", "RankPanel");
       j.Opens("m_TipBtn", "RankTipPanel");
     }},
    {"leaderboard_battle", Start::Player,
     [](ViewJourney& j) {
       j.Opens("m_RankBtn", "RankPanel");
       j.TapTab("m_ModeContent/Tabs/RankBarItem", 1);
     }},
    {"battle_rules", Start::Player,
     [](ViewJourney& j) {
       j.Shows("m_BattleBar", "m_ManualBtn");
       j.Opens("m_ManualBtn", "BattleManualPanel");
     }},
    {"battle_match", Start::Player,
     [](ViewJourney& j) {
       j.Shows("m_BattleBar", "m_ManualBtn");
       j.Opens("m_PlayBtn", "BattleMatchDialog");
     }},
    {"more_tickets", Start::NoTickets,
     [](ViewJourney& j) {
       j.Shows("m_BattleBar", "m_ManualBtn");
       j.Opens("m_PlayBtn", "VideoHeartDialog");
     }},
    {"battle_level", Start::Player, [](ViewJourney& j) { j.PlayBattle(); }},
    {"leave_battle", Start::Player,
     [](ViewJourney& j) {
       j.PlayBattle();
       j.Opens("m_BackBtn", "BattleExitDialog");
     }},
    {"battle_over", Start::Player, [](ViewJourney& j) { j.WinBattle(); }},
    {"win_streak_tip", Start::Player,
     [](ViewJourney& j) {
       j.WinBattle();
       j.Opens("m_WinStreakTipBtn", "WinStreakTipPanel");
     }},
    {"keep_streak", Start::Player,
     [](ViewJourney& j) {
       j.WinBattle();
       j.Tap("m_StartBtn");
       j.WaitForPlay();
       // The rival finishes first.
       j.Wait(kRivalsLongestGame);
       j.Opens("m_BattleResultUI", "BattleKeepWinStreakDialog");
     }},
    {"relax_level", Start::Player, [](ViewJourney& j) { j.Play("m_RelaxModeBtn"); }},
    {"expert_level", Start::Player, [](ViewJourney& j) { j.Play("m_ExpertModeBtn"); }},
    {"daily_level", Start::Player, [](ViewJourney& j) { j.Play("m_ChallengeUI/m_PlayBtn"); }},
    {"daily_failure", Start::Player,
     [](ViewJourney& j) {
       j.Play("m_ChallengeUI/m_PlayBtn");
       for (int mistake = 0; mistake < GameConst::MaxDailyErrorNum; ++mistake) {
         j.PutWrong();
         j.Wait(1);
       }
       j.WaitForPopup("DailyFailureDialog");
     }},
    {"leave_daily", Start::Player,
     [](ViewJourney& j) {
       j.Play("m_ChallengeUI/m_PlayBtn");
       j.Opens("m_BackBtn", "DailyExitDialog");
     }},
    {"leave_daily_unsaved", Start::Player,
     [](ViewJourney& j) {
       j.disk.Fail(ENOSPC);
       j.Play("m_ChallengeUI/m_PlayBtn");
       j.Opens("m_BackBtn", "DailyExitDialog");
       j.SaveFails();
     }},
    {"paused", Start::Player,
     [](ViewJourney& j) {
       j.Play("m_RelaxModeBtn");
       j.Shows("m_TimerBtn", "m_ResumeBtn");
     }},
    {"need_a_hint", Start::NoHints,
     [](ViewJourney& j) {
       j.Play("m_RelaxModeBtn");
       j.Opens("m_HintBtn", "VideoPropDialog");
     }},
    {"saving_fails_full", Start::Player, [](ViewJourney& j) { j.SaveFails(ENOSPC); }},
    {"saving_fails_read_only", Start::Player, [](ViewJourney& j) { j.SaveFails(EROFS); }},
    {"saving_fails_other", Start::Player, [](ViewJourney& j) { j.SaveFails(EIO); }},
    {"saving_fails_gone", Start::Player,
     [](ViewJourney& j) {
       std::filesystem::remove_all(j.dataDir.Path());
       std::ofstream(j.dataDir.Path()) << "in the way";
       j.SaveFails();
     }},
    {"saving_fails_home", Start::Player,
     [](ViewJourney& j) {
       j.SaveFails(ENOSPC);
       j.Tap("m_BackBtn");
       j.WaitForScene("Home");
     }},
    {"saving_fails_page", Start::Player,
     [](ViewJourney& j) {
       j.SaveFails(ENOSPC);
       j.Tap("m_BackBtn");
       j.WaitForScene("Home");
       j.OpenProfile();
     }},
    {"saving_fails_battle", Start::Player,
     [](ViewJourney& j) {
       j.disk.Fail(ENOSPC);
       j.PlayBattle();
       j.SaveFails();
     }},
    {"rank_change", Start::Player,
     [](ViewJourney& j) {
       j.Win();
       j.WaitForPopup("RankChangePanel");
     }},
    {"level_complete", Start::Player,
     [](ViewJourney& j) {
       j.Win();
       j.WaitForPopup("RankChangePanel");
       j.Shows("m_CloseBtn", "m_NextBtn");
     }},
    {"tasks_locked", Start::Beginner,
     [](ViewJourney& j) {
       j.Win();
       j.WaitFor("m_NextBtn");
     }},
    {"tasks_reward", Start::TasksNearlyDone,
     [](ViewJourney& j) {
       j.Win();
       j.Opens("m_CloseBtn", "VideoRewardPanel");
     }},
    {"ad_loading", Start::Rated,
     [](ViewJourney& j) {
       j.Win();
       j.WaitForPopup("AdLoadingPanel");
     }},
    {"rate", Start::Beginner,
     [](ViewJourney& j) {
       j.Win();
       j.Play("m_NextBtn");
       j.Solve();
       j.WaitForPopup("RateDialog");
     }},
};

// Long enough for the tips that bring in their lines one after another.
constexpr double kSettleTime = 4;

// Opens the view in each language and waits a while on it: the fixture fails on a label that overflows on the
// way or once all has settled.
TEST_P(ViewJourney, ShowsEveryLabelWhole) {
  const auto& [language, view] = GetParam();
  options.language = std::string(language);
  LaunchAt(view.start);
  view.open(*this);
  Wait(kSettleTime);
  Shot(fmt::format("{}_{}", language, view.name));
}

std::vector<std::string_view> LanguageCodes() {
  std::vector<std::string_view> codes;
  for (const LanguageType language : EnumMembers<LanguageType>())
    codes.push_back(LanguageController::GetLanguageCode(language));
  return codes;
}

std::string CaseName(const testing::TestParamInfo<ViewJourney::ParamType>& tested) {
  return fmt::format("{}_{}", std::get<0>(tested.param), std::get<1>(tested.param).name);
}

INSTANTIATE_TEST_SUITE_P(Languages, ViewJourney, Combine(ValuesIn(LanguageCodes()), ValuesIn(kViews)),
                         CaseName);

}  // namespace
}  // namespace sumweave
