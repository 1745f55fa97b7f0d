#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;
class Label;
struct Sprite;
struct WinStreakConfig;

// One step of the five-step row of a win streak, with the points that a win at that step brings.
class WinStreakItem : public Component {
 public:
  void SetData(int index, bool isUnlocked);
  void UpdateState(bool isUnlocked);
  Tween PlayStateAni(bool isUnlocked, float time);

  // Set by the template.
  Image* m_LockedImage = nullptr;
  Image* m_UnlockedImage = nullptr;             // over the locked one, filled from the left
  std::array<const Sprite*, 3> m_BGSprites{};   // locked: first, last, middle
  std::array<const Sprite*, 3> m_BGSprites1{};  // unlocked
  Label* m_ValueText = nullptr;

 private:
  const Sprite* GetSprite(bool isUnlocked) const;

  int m_Index = 0;
  const WinStreakConfig* m_Config = nullptr;
};

// The length of a streak in large digits between two wings.
class WinStreakLevelUI : public Component {
 public:
  void Show(int level);
  // Shows nothing while the streak is 0.
  void ShowNum(int num);
  void InitUI();
  Sequence PlayLevelUpAni(int level);

  // Set by the template.
  Node* m_LeftRightCG = nullptr;
  Node* m_LeftRect = nullptr;
  Node* m_RightRect = nullptr;
  Node* m_TextRect = nullptr;  // also its fade
  Node* m_AniRect = nullptr;
  Node* m_NumParent = nullptr;
  std::array<const Sprite*, 10> m_NumSprites{};

 private:
  std::vector<Image*> m_NumList;
  int m_Level = 0;
  Sequence m_Ani;
};

WinStreakItem& BuildWinStreakItem(Node& parent);
WinStreakLevelUI& BuildWinStreakLevelUI(Node& parent);

}  // namespace sumweave
