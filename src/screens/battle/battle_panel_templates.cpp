#include "common/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/ui_path.h"
#include "screens/battle/battle_panels.h"
#include "screens/battle/battle_templates.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kRuleRowHeight = 330;
constexpr float kPictureY = 72;
constexpr float kRuleTextY = -96;  // below the pictures
constexpr float kRuleAvatar = 150;
constexpr Vec2 kArrowPlace{372, -182};  // from a rule's centre, where it bends down to the next

struct RuleTerms {
  const char* title;
  std::array<const char*, 3> rules;
  std::array<const char*, 3> pictures;  // empty where the user's avatar goes
  std::string_view besideSecond;        // what the second rule's picture shows beside it, if anything
  bool isFirstRound = true;             // the first picture stands in a ring, as an avatar does
};

// The sand disc belongs to its picture, and comes in with it rather than wait empty.
Image& AddRuleAvatar(Node& row, std::string name, float x, std::string_view sprite) {
  Image& disc = AddCircle(In(row).X(x).Y(kPictureY).Size(kRuleAvatar + 20), kSand);
  Image& avatar = AddPicture(In(row, std::move(name)).X(x).Y(kPictureY).Size(kRuleAvatar), sprite);
  FollowPicture(disc, avatar);
  return avatar;
}

Label& AddRuleText(Node& row, std::string name, const char* term) {
  return AddText(In(row, std::move(name)).Y(kRuleTextY).Width(660).Height(124), kBody.Sized(46).Wrapped(),
                 term);
}

// The rules stand in a column on a card, each with its picture above its words and an arrow that bends down
// to the next; the words are the ink of the page, and the tap label closes the card.
void FillRulePanel(RulePanel& view, const RuleTerms& terms, bool hasRival) {
  Node& body = BuildOverlay(view, kScrim.WithAlpha(0));
  view.m_BgImage = &AddFill(In(body, "m_BgImage").Fill(-400), kScrim.WithAlpha(1));
  view.m_RuleColor = kInk;
  view.m_TapColor = kSoftInk;
  // A tap on the card closes the panel too, as its label says.
  const DialogParts card = AddDialogFrame(body, terms.title, Leaving::ByChoice);
  card.body.Get<TouchArea>()->Remove();
  view.m_CardObj = &card.body;
  view.m_Card = &card.body;
  view.m_TitleText = &card.title;

  Node& first = AddGroup(In(card.body, "Rule1").Height(kRuleRowHeight));
  view.m_AvatarImage1_1 =
      terms.isFirstRound
          ? &AddRuleAvatar(first, "m_AvatarImage1_1", hasRival ? -110 : 0, terms.pictures[0])
          : &AddPicture(In(first, "m_AvatarImage1_1").Y(kPictureY + 6).Height(200), terms.pictures[0]);
  if (hasRival) view.m_AvatarImage1_2 = &AddRuleAvatar(first, "m_AvatarImage1_2", 110, "avatar/3");
  view.m_RuleText1 = &AddRuleText(first, "m_RuleText1", terms.rules[0]);
  view.m_ArrowRect1 = &AddBentArrow(In(first, "m_ArrowRect1").X(kArrowPlace.x).Y(kArrowPlace.y), false,
                                    RulePanel::kFirstArrowEnd);

  Node& second = AddGroup(In(card.body, "m_RuleCG2").Height(kRuleRowHeight));
  view.m_RuleCG2 = &second;
  const float avatarX = !terms.besideSecond.empty() ? -170 : 0;
  view.m_AvatarImage2 = &AddRuleAvatar(second, "m_AvatarImage2", avatarX, terms.pictures[1]);
  if (!terms.besideSecond.empty()) {
    AddPicture(In(second, "Beside").X(110).Y(kPictureY).Height(170), terms.besideSecond);
  }
  view.m_RuleText2 = &AddRuleText(second, "m_RuleText2", terms.rules[1]);
  view.m_ArrowRect2 = &AddBentArrow(In(second, "m_ArrowRect2").X(-kArrowPlace.x).Y(kArrowPlace.y), true,
                                    view.Look().secondArrowEnd);

  Node& third = AddGroup(In(card.body, "Rule3").Height(kRuleRowHeight));
  view.m_RuleImage3 = &AddPicture(In(third, "m_RuleImage3").Y(kPictureY + 6).Height(200), terms.pictures[2]);
  view.m_RuleText3 = &AddRuleText(third, "m_RuleText3", terms.rules[2]);
  view.m_TapText = &AddText(In(card.body, "m_TapText").Height(60).Width(780), kCaption, "k_tap_close");
}

void BuildBattleManualPanel(Node& root) {
  FillRulePanel(root.Add<BattleManualPanel>(),
                {"k_battle_rules",
                 {"k_battle_rule_1", "k_battle_rule_2", "k_battle_rule_3"},
                 {"", "", "picture/rule_badge"},
                 "picture/rule_wrong"},
                true);
}

void BuildWinStreakTipPanel(Node& root) {
  FillRulePanel(root.Add<WinStreakTipPanel>(),
                {"k_win_streak",
                 {"k_streak_rule_1", "k_streak_rule_2", "k_streak_rule_3"},
                 {"picture/rule_streak", "heart/broken", "picture/rule_save"},
                 "",
                 false},
                false);
}

}  // namespace

void RegisterBattlePanelTemplates() {
  Templates::Register(UIPath::GetPath(Panel::BattleManual), BuildBattleManualPanel);
  Templates::Register(UIPath::GetPath(Panel::WinStreakTip), BuildWinStreakTipPanel);
}

}  // namespace sumweave
