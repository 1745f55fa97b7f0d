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

constexpr float kRuleRowHeight = 400;
constexpr float kRuleTextY = -75;  // below the pictures
constexpr float kRuleAvatar = 170;
constexpr Color kRuleTitle = Color::Hex(0xF8E092);

struct RuleTerms {
  const char* title;
  std::array<const char*, 3> rules;
  std::array<const char*, 3> pictures;  // empty where the user's avatar goes
};

Image& AddRuleAvatar(Node& row, std::string name, float x, std::string_view sprite) {
  AddCircle(In(row).X(x).Y(80).Size(kRuleAvatar + 16), kWhite);
  return AddPicture(In(row, std::move(name)).X(x).Y(80).Size(kRuleAvatar), sprite);
}

// The rules stand in a column; each has its picture above its text and an arrow to the next.
void FillRulePanel(RulePanel& view, const RuleTerms& terms, bool hasRival) {
  Node& body = BuildOverlay(view, kScrim.WithAlpha(0));
  view.m_BgImage = &AddFill(In(body, "m_BgImage").Fill(-400), kScrim.WithAlpha(1));
  view.m_TitleText = &AddText(In(body, "m_TitleText").Top(200).Width(900),
                              kBanner.Sized(84).Colored(kRuleTitle), terms.title);
  const Type rule = kHeading.Sized(46).Colored(kWhite).Wrapped();
  Node& first = AddGroup(In(body, "Rule1").Top(330).Height(kRuleRowHeight));
  view.m_AvatarImage1_1 = &AddRuleAvatar(first, "m_AvatarImage1_1", hasRival ? -110 : 0, terms.pictures[0]);
  if (hasRival) view.m_AvatarImage1_2 = &AddRuleAvatar(first, "m_AvatarImage1_2", 110, "avatar/3");
  view.m_RuleText1 =
      &AddText(In(first, "m_RuleText1").Y(kRuleTextY).Width(860).Height(120), rule, terms.rules[0]);
  view.m_ArrowRect1 =
      &AddPicture(In(first, "m_ArrowRect1").X(360).Y(-170).Size(80), "glyph/down", kWhite).GetNode();

  Node& second = AddGroup(In(body, "m_RuleCG2").Top(330 + kRuleRowHeight).Height(kRuleRowHeight));
  view.m_RuleCG2 = &second;
  view.m_AvatarImage2 = &AddRuleAvatar(second, "m_AvatarImage2", 0, terms.pictures[1]);
  view.m_RuleText2 =
      &AddText(In(second, "m_RuleText2").Y(kRuleTextY).Width(860).Height(120), rule, terms.rules[1]);
  view.m_ArrowRect2 =
      &AddPicture(In(second, "m_ArrowRect2").X(-360).Y(-170).Size(80), "glyph/down", kWhite).GetNode();

  Node& third = AddGroup(In(body, "Rule3").Top(330 + 2 * kRuleRowHeight).Height(kRuleRowHeight));
  view.m_RuleImage3 = &AddPicture(In(third, "m_RuleImage3").Y(80).Size(220), terms.pictures[2]);
  view.m_RuleText3 =
      &AddText(In(third, "m_RuleText3").Y(kRuleTextY).Width(860).Height(120), rule, terms.rules[2]);
  view.m_TapText =
      &AddText(In(body, "m_TapText").Bottom(160).Width(800), kBody.Colored(kWhite), "k_tap_close");
}

void BuildBattleManualPanel(Node& root) {
  FillRulePanel(root.Add<BattleManualPanel>(),
                {"k_battle_rules",
                 {"k_battle_rule_1", "k_battle_rule_2", "k_battle_rule_3"},
                 {"", "", "picture/rule_badge"}},
                true);
}

void BuildWinStreakTipPanel(Node& root) {
  FillRulePanel(root.Add<WinStreakTipPanel>(),
                {"k_win_streak",
                 {"k_streak_rule_1", "k_streak_rule_2", "k_streak_rule_3"},
                 {"streak/flame", "heart/broken", "picture/rule_streak"}},
                false);
}

}  // namespace

void RegisterBattlePanelTemplates() {
  Templates::Register(UIPath::GetPath(Panel::BattleManual), BuildBattleManualPanel);
  Templates::Register(UIPath::GetPath(Panel::WinStreakTip), BuildWinStreakTipPanel);
}

}  // namespace sumweave
