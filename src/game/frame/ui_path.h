#pragma once

#include <string>

namespace sumweave {

// The popups. A member's name is part of its template's path.
enum class Dialog {
  ZCheat,
  PrivacyUI,
  SkipTutorial,
  ConfirmClearData,
  VideoCoin,
  Setting,
  VideoProp,
  DailyExit,
  DailyFailure,
  ChangeAvatar,
  ChangeName,
  VideoHeart,
  BattleMatch,
  BattleExit,
  BattleKeepWinStreak,
  DailyTask,
  Rate,
  UnlockDaily,
  UnlockBattle,
  BrainStart,
  NoAds,
};

enum class Panel {
  Loading,
  AdLoading,
  RuleUI,
  DiviSign,
  Collection,
  Reward,
  VideoReward,
  CollectionShow,
  Profile,
  BattleManual,
  WinStreakTip,
  Rank,
  RankTip,
  RankChange,
  RankReward,
  PurchaseLoading,
};

// The path under which a popup's template is registered and by which the popup is known while it is open.
namespace UIPath {

std::string GetPath(Dialog dialog);
std::string GetPath(Panel panel);

}  // namespace UIPath
}  // namespace sumweave
