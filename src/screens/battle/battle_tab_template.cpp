#include <array>
#include <optional>

#include "common/templates.h"
#include "engine/ui/slider.h"
#include "puzzle/game_const.h"
#include "screens/battle/badge_ui.h"
#include "screens/battle/battle_templates.h"
#include "screens/battle/battle_ui.h"
#include "screens/battle/season_parts.h"
#include "screens/guide/guide_hand_ui.h"
#include "screens/home/tab_frame.h"
#include "screens/kit/kit.h"
#include "screens/offers/heart_num_btn.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr Vec2 kPennantSize{912, 830};
// The pennant's sparkles greet each visit to the tab and then leave it still.
constexpr float kPennantSparkles = 3;
constexpr float kPennantTop = -6;
// What a page taller than kTabPageHeight has beyond it is shared out: a sixth above the pennant, a half to
// the pennant, which grows downwards with the badge in its middle, and a third to the room below it, where
// the season's column sits in the middle. These are the page's fractions at which the pennant's edges hang.
constexpr float kAboveShare = 1.0f / 6;
constexpr float kPennantShare = 1.0f / 2;
constexpr float kPennantTopLine = 1 - kAboveShare;
constexpr float kPennantBottomLine = 1 - kAboveShare - kPennantShare;
constexpr float kPennantTopOffset = kAboveShare * kTabPageHeight + kPennantTop;
constexpr float kPennantBottomOffset = kPennantTopOffset + kPennantShare * kTabPageHeight - kPennantSize.y;
// The badge grows with the pennant, by this much for each unit the screen is taller than 9:16.
constexpr float kBadgeGrowth = 0.8f / GameConst::ScreenHeight;
constexpr Color kPennantNight = Color::Hex(0x3B2566, 0.85f);

// A star painted on the cloth: `top` from the pennant's top edge, or else `bottom` from its point.
struct PennantStar {
  float x;
  std::optional<float> top;
  std::optional<float> bottom;
  float size;
  Color color;
};
constexpr std::array kPennantStars{
    PennantStar{-300, 300, {}, 44, kGold.light},
    PennantStar{290, 360, {}, 56, kGold.light},
    PennantStar{250, {}, 215, 28, kWhite},
    PennantStar{-258, {}, 245, 32, kWhite},
};

// The season hangs on the page as a pennant, with the month on its ribbon and the badge in its middle. The
// cloth and its stitching are sliced pictures, so that a tall page makes the pennant longer without
// stretching either.
void AddPennant(Node& page, BattleUI& view) {
  Node& pennant = AddGroup(In(page, "Pennant").Size(kPennantSize.x, kPennantSize.y));
  pennant.SetAnchors({0.5f, kPennantBottomLine}, {0.5f, kPennantTopLine})
      .SetOffsets({-kPennantSize.x / 2, kPennantBottomOffset}, {kPennantSize.x / 2, kPennantTopOffset});
  AddPicture(In(pennant, "Cloth").Fill(), "battle/banner");
  AddPicture(In(pennant, "Stitch").Fill(), "battle/banner_stitch");
  for (const PennantStar& star : kPennantStars) {
    Slot slot = In(pennant, "Star");
    slot.X(star.x).Size(star.size);
    if (star.top) slot.Top(*star.top - star.size / 2);
    if (star.bottom) slot.Bottom(*star.bottom - star.size / 2);
    AddPicture(slot, "fx/sparkle", star.color);
  }
  view.m_SeasonMonthText = &AddRibbon(In(pennant, "Month").Top(24).Width(600), kCoral).label;
  view.m_SeasonCDText = &AddChip(In(pennant, "SeasonTime").Top(196), kPennantNight, "glyph/timer").label;
  view.m_SparklesObj =
      &AddSparkles(In(pennant, "Sparkles").Top(245).Bottom(185).Width(660), kGold.light, kPennantSparkles);
  // Midway between the chip and the point, wherever the point has gone.
  Node& badge = AddGroup(In(pennant, "Badge").Y(-100).Size(0));
  badge.SetScale(1 + SpareHeight() * kBadgeGrowth);
  view.m_BadgeUI = &BuildBadgeUI(badge);
}

// Play shows its price of a ticket, or, while battles are locked, a grey face with the lock and how far the
// player has come.
void AddPlayButton(Node& column, BattleUI& view) {
  Node& holder = AddGroup(In(column, "PlayBtn").Size(640, 170));
  view.m_PlayBtnContent = &AddGroup(In(holder, "m_PlayBtnContent"));
  Node& button = AddGroup(In(*view.m_PlayBtnContent, "m_PlayBtn").Size(620, 156));
  view.m_PlayBtn = &MakeButton(button);
  const Face locked(In(button, "m_LockedObj").Fill(), kGrey);
  view.m_LockedObj = &locked.node;
  locked.AddLabel(LanguageKey::k_play);
  view.m_LockedText = &locked.AddPrice("glyph/lock", "m_LockedText").number;
  const Face unlocked(In(button, "m_UnlockedObj").Fill(), kCoral);
  view.m_UnlockedObj = &unlocked.node;
  unlocked.AddLabel(LanguageKey::k_play);
  const PriceParts price = unlocked.AddPrice("reward/ticket_small", "m_SpendNumText");
  view.m_HeartImage = &price.icon;
  view.m_SpendNumText = &price.number;
}

void BuildBattleUI(Node& root) {
  auto& view = root.Add<BattleUI>();
  const TabFrameParts frame = BuildTabFrame(root, TabCounter::Tickets);
  Node& page = frame.page;
  view.m_ProfileBtn = &frame.profileButton;
  view.m_HeartNumBtn = frame.tickets;
  view.m_CollectionBtn = AddHeaderButton(frame.header, "m_CollectionBtn", "icon/collection", 2);
  view.m_RankBtn = AddHeaderButton(frame.header, "m_RankBtn", "icon/ranks", 1);
  view.m_ManualBtn = AddHeaderButton(frame.header, "m_ManualBtn", "glyph/help", 0);
  AddPennant(page, view);
  // The season's column sits in the middle of the room below the pennant.
  Node& below = AddGroup(In(page, "BelowPennant").Fill());
  below.SetAnchors({0, 0}, {1, kPennantBottomLine}).SetOffsets({0, 40}, {0, kPennantBottomOffset});
  Node& column = AddColumn(In(below, "Season").Width(kContentWidth + 40), 36);
  const SeasonParts::LevelBarParts bar = SeasonParts::AddLevelBar(In(column));
  view.m_LevelProgressSlider = &bar.slider;
  view.m_LevelProgressText = &bar.text;
  view.m_TargetLevelText = &bar.targetLevel;
  const SeasonParts::CountParts counts = SeasonParts::AddCounts(In(column, "Counts"));
  view.m_WinNumText = &counts.winNum;
  view.m_LostNumText = &counts.lostNum;
  AddPlayButton(column, view);
  view.m_GuideHandUI = &BuildGuideHandUI(root);
}

}  // namespace

void RegisterBattleTabTemplate() { Templates::Register(std::string(BattleUI::TemplatePath), BuildBattleUI); }

}  // namespace sumweave
