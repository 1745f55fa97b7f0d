#include "common/templates.h"
#include "engine/ui/slider.h"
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
constexpr float kPennantTop = -6;
// A taller page shares what it has beyond kPageHeight evenly: a third above the pennant, and a third above
// and below the season's column. Both hang from a line a third of the way down the page, which sits this far
// below the pennant's top on a page of kPageHeight.
constexpr float kPageHeight = 1460;
constexpr float kShareLine = 1 - 1.0f / 3;
constexpr float kPennantAboveLine = (1 - kShareLine) * kPageHeight - kPennantTop;
constexpr float kBadgeScale = 1;
constexpr Color kPennantNight = Color::Hex(0x3B2566, 0.85f);

// The season hangs on the page as a pennant, with the month on its ribbon and the badge in its middle.
void AddPennant(Node& page, BattleUI& view) {
  Node& pennant = AddGroup(In(page, "Pennant").Size(kPennantSize.x, kPennantSize.y));
  pennant.SetAnchors({0.5f, kShareLine}, {0.5f, kShareLine})
      .SetOffsets({-kPennantSize.x / 2, kPennantAboveLine - kPennantSize.y},
                  {kPennantSize.x / 2, kPennantAboveLine});
  AddPicture(In(pennant).Fill(), "battle/banner");
  view.m_SeasonMonthText = &AddRibbon(In(pennant, "Month").Top(24).Width(600), kCoral).label;
  view.m_SeasonCDText = &AddChip(In(pennant, "SeasonTime").Top(196), kPennantNight, "glyph/timer").label;
  AddSparkles(In(pennant, "Sparkles").Y(-30).Size(660, 400), kGold.light);
  Node& badge = AddGroup(In(pennant, "Badge").Y(-100).Size(0));
  badge.SetScale(kBadgeScale);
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
  below.SetAnchors({0, 0}, {1, kShareLine}).SetOffsets({0, 40}, {0, kPennantAboveLine - kPennantSize.y});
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
