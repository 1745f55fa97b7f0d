/*
 * Reads the streak number from its digit pictures and checks at which moment of the animation it
 * changes.
 */
#include "screens/battle/win_streak_item.h"

#include "engine/ui/image.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using WinStreakTest = ViewTest;

// The digits that a player can see, in reading order.
std::string Shown(const WinStreakLevelUI& view) {
  // A number that is still fading in counts as unseen.
  if (!view.GetNode().IsActiveInHierarchy() || view.m_TextRect->Alpha() < 1) return "";
  std::string digits;
  for (const Node* digit : view.m_NumParent->Children()) {
    if (!digit->IsActiveSelf()) continue;
    const Sprite* sprite = digit->Get<Image>()->GetSprite();
    for (int d = 0; d < 10; ++d)
      if (view.m_NumSprites[d] == sprite) digits += static_cast<char>('0' + d);
  }
  return digits;
}

TEST_F(WinStreakTest, TheNumberComesInWithTheFirstWinAndChangesAtThePeakOfItsPop) {
  WinStreakLevelUI& view = BuildWinStreakLevelUI(Root());
  view.Show(0);
  EXPECT_EQ(Shown(view), "");
  view.PlayLevelUpAni(1);
  Wait(1);
  EXPECT_EQ(Shown(view), "1");

  view.Show(9);
  view.PlayLevelUpAni(10);
  // The pop swaps the number between frames 10 and 16, here also going from one digit to two.
  Wait(Frames(10));
  EXPECT_EQ(Shown(view), "9");
  Wait(Frames(6));
  EXPECT_EQ(Shown(view), "10");
}

}  // namespace
}  // namespace sumweave
