#pragma once

namespace sumweave {

// Where the pages of the Home scene's tabs are registered. Each page's root carries its ModeUIBase.
inline constexpr char kHomeUIPath[] = "HomeUI/HomeUI";
inline constexpr char kDailyChallengeUIPath[] = "HomeUI/DailyChallengeUI";
inline constexpr char kBattleUIPath[] = "HomeUI/BattleUI";

// Registers the Home scene, its Home tab and the test dialog.
void RegisterHomeTemplates();

}  // namespace sumweave
