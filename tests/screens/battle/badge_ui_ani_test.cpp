/*
 * Checks the timing of the badge animations by moving time forward with Wait and looking at nodes,
 * sounds and idle time in between. BadgeUIAni holds two badges: m_BadgeUI is the one that stays,
 * and m_BadgeUI1 appears over it while a new badge comes in, then hands its content over and is
 * hidden again. The sweep tests use a single BadgeUI.
 */
#include "screens/battle/badge_ui_ani.h"

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "game/frame/asset_manager.h"
#include "screens/battle/badge_ui.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using BadgeUIAniTest = ViewTest;

// The number and picture that the shown badge has.
std::pair<std::string, const Sprite*> Shown(const BadgeUIAni& view) {
  return {view.m_BadgeUI->m_LevelText->Text(), view.m_BadgeUI->m_BadgeImage->GetSprite()};
}

TEST_F(BadgeUIAniTest, ALevelInTheSameBadgeChangesTheNumberAtOnceAndANewBadgeTakesItsTime) {
  const AssetManager& assets = AssetManager::Instance();
  BadgeUIAni& view = BuildBadgeUIAni(Root());
  view.Show(2, 1, 0.8f, true);
  view.PlayLevelUpAni(2, 1);
  EXPECT_EQ(Shown(view), std::pair(std::string("2"), assets.GetBadgeSprite(1)))
      << "the same level is no change";

  // ElementsAre compares the whole list, so earlier sounds have to be cleared first.
  audio.played.clear();
  view.PlayLevelUpAni(3, 1);
  EXPECT_EQ(Shown(view).first, "3");
  EXPECT_FALSE(view.m_BadgeUI1->GetNode().IsActiveSelf());
  Wait(0.1);
  EXPECT_THAT(audio.played, testing::ElementsAre("levelup"));

  audio.played.clear();
  // Going from badge 1 to badge 2 takes the long way: after 0.5 s both sounds have played and the
  // second badge is up, and 1 s later the first one shows level 6 at full alpha.
  view.PlayLevelUpAni(6, 2);
  Wait(0.5);
  EXPECT_THAT(audio.played, testing::ElementsAre("levelup", "medalup"));
  EXPECT_TRUE(view.m_BadgeUI1->GetNode().IsActiveSelf()) << "the new badge comes in over the old";
  EXPECT_EQ(view.m_BadgeUI1->m_LevelText->Text(), "6");
  Wait(1);
  EXPECT_EQ(Shown(view), std::pair(std::string("6"), assets.GetBadgeSprite(2)));
  EXPECT_FALSE(view.m_BadgeUI1->GetNode().IsActiveSelf());
  EXPECT_EQ(view.m_BadgeUI->GetNode().Alpha(), 1);
}

// From its fade to the mask's end, a fifth of a second, the shine moves unseen: the loop may sleep through
// it.
TEST_F(BadgeUIAniTest, TheShineAsksForFramesOnlyWhileItCanBeSeen) {
  BadgeUI& badge = BuildBadgeUI(Root());
  badge.Show(1, 0, true);
  badge.PlaySweepAni();
  const Node& shine = badge.m_SweepImage->GetNode();
  Wait(Frames(45));
  EXPECT_TRUE(shine.IsActiveInHierarchy());
  EXPECT_EQ(Engine::Get().IdleSeconds(), 0);
  Wait(Frames(29));
  EXPECT_FALSE(shine.IsActiveInHierarchy());
  // Frame 74 is reached here and the mask is gone by frame 81, so the engine may sleep for a few
  // frames although the sweep hasn't ended.
  EXPECT_GE(Engine::Get().IdleSeconds(), Frames(3)) << "its last move wakes no frame";
  Wait(Frames(7));
  EXPECT_FALSE(badge.m_BadgeMaskImage->GetNode().IsActiveSelf());

  // The first sweep left the shine hidden, so a second one must make it both active and visible
  // again.
  badge.PlaySweepAni();
  Wait(Frames(32));
  EXPECT_TRUE(shine.IsActiveInHierarchy()) << "each sweep shows it again";
  EXPECT_GT(badge.m_SweepImage->GetColor().a, 0.3f);
}

TEST_F(BadgeUIAniTest, TheTopBadgeIsDrawnAtFullWidthWithAGoldLight) {
  BadgeUI& badge = BuildBadgeUI(Root());
  badge.Show(100, 21, true);
  EXPECT_EQ(badge.GetNode().Size(), BadgeUI::Size);
  EXPECT_EQ(badge.m_LevelText->GetNode().AnchoredPosition(), (Vec2{1, -160}));
  EXPECT_EQ(badge.m_LightImage->GetColor(), Color::Hex(0xF2B124));
}

}  // namespace
}  // namespace sumweave
