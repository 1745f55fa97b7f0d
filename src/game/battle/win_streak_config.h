#pragma once

#include <span>

namespace sumweave {

// What a win is worth at one length of streak, and what it costs to restore that streak after a loss.
struct WinStreakConfig {
  static constexpr int GetMaxIndex() { return 4; }

  static std::span<const WinStreakConfig> ConfigList();
  // A streak outside the table takes the nearest row.
  static const WinStreakConfig& GetConfig(int index);

  int Index;      // the streak before the win
  int Score;      // points for the win
  int KeepSpend;  // coins
  bool CanVideoKeep;
};

}  // namespace sumweave
