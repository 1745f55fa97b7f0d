/*
 * Builds the node trees of the settings, rules, division sign and rating screens, and registers
 * each builder under the path of its screen. A builder adds the view to the root, lays out its
 * widgets and stores pointers to them in the view's public members. Behaviour is left to the view
 * classes, which rely on those pointers and on the order in which cells, signs and stars are
 * stored. Small helpers build the parts that repeat.
 */
#include "screens/settings/settings_templates.h"

#include "common/templates.h"
#include "game/frame/ui_path.h"
#include "puzzle/game_const.h"
#include "screens/guide/sample_cell_item.h"
#include "screens/kit/kit.h"
#include "screens/settings/divi_sign_panel.h"
#include "screens/settings/rate_dialog.h"
#include "screens/settings/rule_ui_panel.h"
#include "screens/settings/setting_dialog.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr Vec2 kSettingSize{908, 1236};
// One term for each row of m_RuleCells: the loop that builds the rules indexes both.
constexpr std::array kRuleTerms{"k_rule_1", "k_rule_2", "k_rule_3"};
// Each worked example is a sum up to its first "=", then the step that works it out, on a line of its own, so
// that the rules fit a dialog of the usual width.
constexpr std::size_t kWorkedStepStart = 6;
constexpr float kSampleMargin = 16;

void BuildSettingDialog(Node& root) {
  auto& view = root.Add<SettingDialog>();
  const DialogParts dialog = BuildDialog(view, "k_settings");
  Node& body = dialog.body.SetSize(kSettingSize);
  LayoutGroup::Settings& layout = body.Get<LayoutGroup>()->EditSettings();
  // Without this the layout would fit the height to the content and override kSettingSize.
  layout.fitsHeight = false;
  layout.spacing.y = 32;
  view.m_CloseBtn = dialog.closeButton;

  Node& switches = AddCardColumn(body);
  view.m_SoundSwitch = &AddSwitchRow(switches, "m_SoundSwitch", "glyph/sound", "k_sound");
  view.m_VibrateSwitch = &AddSwitchRow(switches, "m_VibrateSwitch", "glyph/vibrate", "k_vibration");
  view.m_TimerSwitch = &AddSwitchRow(switches, "m_TimerSwitch", "glyph/timer", "k_timer");

  Node& links = AddCardColumn(body);
  view.m_DivisionStyleBtn = &AddLinkRow(links, "m_DivisionStyleBtn", "glyph/divide", "k_division_sign");
  view.m_HowToPlayBtn = &AddLinkRow(links, "m_HowToPlayBtn", "glyph/help", "k_how_to_play");
  view.m_ContactBtn = &AddLinkRow(links, "m_ContactBtn", "glyph/mail", "k_contact");
  view.m_RestoreBtn = &AddLinkRow(links, "m_RestoreBtn", "glyph/restore", "k_restore");
  // The button's parent is the full row, so hiding it leaves no label behind.
  view.m_RestoreObject = &view.m_RestoreBtn->GetNode().Parent()->SetName("m_RestoreObject");

  // Two buttons of 378 and a gap of 24 take 780 of the dialog's 908.
  Node& pages = AddRow(body, 24);
  view.m_PrivacyBtn = AddButton(In(pages, "m_PrivacyBtn").Size(378, 84), kCream, "k_privacy_policy");
  view.m_TermsBtn = AddButton(In(pages, "m_TermsBtn").Size(378, 84), kCream, "k_terms");
  view.m_VersionText = &AddText(In(body, "m_VersionText"), kCaption.Sized(30));
}

// A row of example cells on a strip of the board's linen.
void AddSampleRow(Node& parent, std::span<SampleCellItem*> cells, float cellScale) {
  const float side = GameConst::DefaultSide * cellScale;
  Node& strip = AddPlate(In(parent, "Sample").Height(side + 2 * kSampleMargin), kRule, 24).GetNode();
  Node& row = AddRow(strip, GameConst::CellSpacing);
  // Keeps the cells within the strip, less a margin of 16 on either side.
  LimitWidth(row, strip.Width() - 2 * kSampleMargin);
  // The loop variable refers to the view's own array, so this assignment is what gives the view
  // its cells.
  for (SampleCellItem*& cell : cells) cell = &BuildSampleCellItem(row);
}

// A worked example on one strip: the sum, and under it the step, both centred.
void AddWorkedSample(Node& parent, std::span<SampleCellItem*> cells, float cellScale) {
  const float side = GameConst::DefaultSide * cellScale;
  // One and a half margins, 24, so the two lines stand a little further apart than they do from
  // the edge of the strip.
  const float lineGap = 3 * kSampleMargin / 2;
  // Two lines, the gap between them and a margin above and below: with a side of 100 that is 200 +
  // 24 + 32 = 256.
  Node& strip =
      AddPlate(In(parent, "Sample").Height(2 * side + lineGap + 2 * kSampleMargin), kRule, 24).GetNode();
  Node& lines = AddColumn(In(strip, "Lines").Fill(), lineGap);
  // Needs at least six cells. The first six go on the upper line and the rest below, still in
  // array order, so the panel can fill them by index without knowing about the break.
  for (const std::span<SampleCellItem*> line :
       {cells.first(kWorkedStepStart), cells.subspan(kWorkedStepStart)}) {
    Node& row = AddRow(In(lines, "Line").Height(side), GameConst::CellSpacing);
    for (SampleCellItem*& cell : line) cell = &BuildSampleCellItem(row);
  }
}

void BuildRuleUIPanel(Node& root) {
  auto& view = root.Add<RuleUIPanel>();
  Node& body = BuildDialog(view, "k_how_to_play", Leaving::ByChoice).body;
  view.UiType = UIType::Panel;
  AddParagraph(body, "k_rule_des");
  AddDivider(body);
  for (size_t i = 0; i < kRuleTerms.size(); ++i) {
    Node& rule = AddColumn(In(body, "Rule"), 16);
    AddParagraph(rule, kRuleTerms[i], kBody.Sized(40).Colored(kTeal.base));
    AddWorkedSample(rule, view.m_RuleCells[i], RuleUIPanel::kCellScale);
  }
  AddSpace(body, 0);
  view.m_OKBtn = AddButton(In(body, "m_OKBtn"), kTeal, "k_ok");
}

// The button sits on the card itself, so the whole card takes the tap. The gold backing and the
// stamp share one parent, which lets a single SetActive call switch the checked look.
DiviSignItem& AddDiviSignItem(Node& row) {
  Node& card = AddCard(In(row, "DiviSignItem").Size(220, 190));
  auto& item = card.Add<DiviSignItem>();
  item.m_Btn = &card.Add<Button>();
  item.m_CheckedObj = &AddGroup(In(card, "m_CheckedObj").Fill());
  AddCardBacking(*item.m_CheckedObj, CardLook::Gold);
  // The negative insets let the stamp overhang the card's corner by 22.
  AddPicture(In(*item.m_CheckedObj).Top(-22).Right(-22).Size(76), "stamp/done");
  item.m_DiviText = &AddText(In(card, "m_DiviText"), kBanner.Sized(120));
  return item;
}

void BuildDiviSignPanel(Node& root) {
  auto& view = root.Add<DiviSignPanel>();
  Node& body = BuildDialog(view, "k_division_sign", Leaving::ByChoice).body;
  view.UiType = UIType::Panel;
  AddParagraph(body, "k_division_des");
  // The cells are built from left to right in the order of the panel's sample data, five of each.
  AddSampleRow(body, view.m_CellItems, DiviSignPanel::Ratio);
  AddSpace(body, 0);
  Node& styles = AddRow(body, 44);
  // An item's position in this row is the sign index that gets stored, so reordering the items
  // changes what a tap selects.
  for (DiviSignItem*& item : view.m_DiviSignItems) item = &AddDiviSignItem(styles);
  // Built in either case; the panel shows it when it was opened with an action.
  view.m_GuideTextObj =
      &AddParagraph(In(body, "m_GuideTextObj"), "k_division_tip", kCaption.Sized(34)).GetNode();
  AddSpace(body, 0);
  view.m_OKBtn = AddButton(In(body, "m_OKBtn"), kTeal, "k_ok");
}

// The touch area is 144 wide around a star of 128. As the row has no spacing, the areas meet, and
// a finger sliding across finds no gap between stars.
RateStarItem& AddRateStarItem(Node& row) {
  Node& node = AddGroup(In(row, "RateStarItem").Size(144));
  auto& star = node.Add<RateStarItem>();
  // Unlit first, since the star picks its sprite with a true or false index.
  star.m_StarSprites = {FindSprite("fx/star_empty"), FindSprite("fx/star_gold")};
  star.m_StarImage = &AddPicture(In(node, "m_StarImage").Size(128));
  return star;
}

void BuildRateDialog(Node& root) {
  auto& view = root.Add<RateDialog>();
  const DialogParts dialog = BuildDialog(view, "k_rate_title");
  // Only an answer moves the schedule on.
  view.m_DialogBackground->SetEnable(false);
  // With the backdrop off, this button is the way out without a rating, and it is recorded as a
  // skip.
  view.m_CloseBtn = dialog.closeButton;
  AddPicture(dialog.body, "picture/rate");
  AddParagraph(dialog.body, "k_rate_des");
  Node& stars = AddRow(dialog.body, 0);
  for (RateStarItem*& star : view.m_StarItems) star = &AddRateStarItem(stars);
  view.m_SubmitBtn = AddButton(In(dialog.body, "m_SubmitBtn"), kCoral, "k_submit");
}

}  // namespace

// Must run before one of these screens is first shown, as the path is what ties a screen to its
// builder. The settings dialog itself opens two of them, the rules and the division sign.
void RegisterSettingsTemplates() {
  Templates::Register(UIPath::GetPath(Dialog::Setting), BuildSettingDialog);
  Templates::Register(UIPath::GetPath(Panel::RuleUI), BuildRuleUIPanel);
  Templates::Register(UIPath::GetPath(Panel::DiviSign), BuildDiviSignPanel);
  Templates::Register(UIPath::GetPath(Dialog::Rate), BuildRateDialog);
}

}  // namespace sumweave
