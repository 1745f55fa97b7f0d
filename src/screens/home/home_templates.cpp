/*
 * Builds the Home scene, its Home tab and the test dialog as node trees, and fills the public
 * pointers through which their views reach the nodes. RegisterHomeTemplates ties a builder to each
 * path; the scene's builder then instantiates the three tab pages by path, and BuildHomeUI
 * assembles the first of them from a shared frame, the logo, the corner buttons and the modes. The
 * views use many of these pointers without a check, so a pointer added to a view has to be set
 * here as well. The logo and the modes depend on the same height constants and must change
 * together.
 */
#include "screens/home/home_templates.h"

#include "common/templates.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_path.h"
#include "screens/battle/battle_ui.h"
#include "screens/daily/daily_challenge_ui.h"
#include "screens/daily/daily_task_btn.h"
#include "screens/daily/stamp_ui.h"
#include "screens/home/home_bar_item.h"
#include "screens/home/home_challenge_ui.h"
#include "screens/home/home_scene_ui.h"
#include "screens/home/home_ui.h"
#include "screens/home/no_ads_btn.h"
#include "screens/home/tab_frame.h"
#include "screens/home/z_cheat_dialog.h"
#include "screens/kit/kit.h"

namespace sumweave {

using namespace Kit;

namespace {

// The bookmarks, from the middle of the screen column to the middle of each.
constexpr float kBarX[] = {-304, 4, 308};
constexpr Vec2 kBarSize{284, 260};
constexpr float kBarIconSize[] = {100, 84};  // open, closed
constexpr float kBarIconY[] = {-80, -66};
constexpr float kBarTextY[] = {-164, -140};

// On the Home tab's page, from its top. A taller page shares what it has beyond kTabPageHeight evenly: a
// third above the logo, a third between it and the modes, and a third below them.
constexpr float kSpareShare = 1.0f / 3;
constexpr float kCornerButtonSize = 124;
// Measured from the page's top left corner, with y negative downwards. With a size of 124 the
// button's edges lie 126 - 62 = 64 from the side and 120 - 62 = 58 from the top.
constexpr Vec2 kCornerButtonCentre{126, -120};
// The label under a corner button, as deep below it as the task button's, and short enough in every language
// to stay on the page.
constexpr float kCornerChipHeight = 52;
// From the button's lower edge down to the middle of the label.
constexpr float kCornerChipDrop = 46;
constexpr float kLogoTop = 24;
constexpr float kModesBottom = 86;
constexpr float kCardHeight = 340;
constexpr Vec2 kModeButtonSize{kContentWidth, 140};
constexpr float kModeGap = 40;
// The card and two buttons with a gap before each: 340 + 2 * (140 + 40) = 700. AddLogo ends its
// room at this height, so a row added to AddModes has to be counted here too.
constexpr float kModesHeight = kCardHeight + 2 * (kModeButtonSize.y + kModeGap);

HomeBarItem& AddBarItem(Node& column, std::string name, float x, std::string_view icon) {
  // The bottom edge is set one bookmark height below the page margin, which puts the top edge
  // right on the margin line: the bookmark hangs down from the page.
  Node& node = AddGroup(
      In(column, std::move(name)).X(x).Bottom(kPageMargins.bottom - kBarSize.y).Size(kBarSize.x, kBarSize.y));
  auto& item = node.Add<HomeBarItem>();
  item.m_Btn = &MakeButton(node);
  // Builds one complete look, with its own picture, icon and label, and returns the two pointers
  // the item needs. It runs once for the open look and once for the closed one, both filling the
  // same node.
  const auto addLook = [&](const char* lookName, bool isOpen) {
    Node& look = AddGroup(In(node, lookName).Fill());
    AddPicture(In(look).Top(0), isOpen ? "book/bookmark_open" : "book/bookmark");
    // A group without height on the top edge, so that the offsets of the icon and the text count
    // from the top of the bookmark and not from its middle.
    Node& top = AddGroup(In(look).Top(0).Height(0));
    // !isOpen serves as the index: the open look takes entry 0, an icon of 100 at -80, and the
    // closed one entry 1, an icon of 84 at -66.
    AddPicture(In(top).Y(kBarIconY[!isOpen]).Size(kBarIconSize[!isOpen]), icon);
    const Type type = isOpen ? kBody.On(kCoral) : kBody.Sized(38);
    return std::pair<Node*, Label*>{
        &look, &AddText(In(top, "m_HomeBarText").Y(kBarTextY[!isOpen]).Width(220), type)};
  };
  std::tie(item.m_SelectedObj, item.m_HomeBarText) = addLook("m_SelectedObj", true);
  std::tie(item.m_UnselectedObj, item.m_UnselectedText) = addLook("m_UnselectedObj", false);
  // The red point gets a smaller box than the bookmark to sit in: 200 wide against 284, so its
  // sides lie 42 further in.
  item.m_ModeRedPointObj =
      &AddRedPoint(AddGroup(In(node, "Corner").Top(0).Size(200, 180)), "m_ModeRedPointObj");
  return item;
}

void BuildHomeSceneUI(Node& root) {
  auto& view = root.Stretch().Add<HomeSceneUI>();
  Node& column = AddScreenColumn(root);
  // The pages share one group, added ahead of the bookmarks, so the bookmarks come after every
  // page among the column's children.
  Node& pages = AddGroup(In(column, "Pages").Fill());
  view.m_HomeUI = Templates::Instantiate<HomeUI>(kHomeUIPath, pages);
  view.m_DailyUI = Templates::Instantiate<DailyChallengeUI>(DailyChallengeUI::TemplatePath, pages);
  view.m_BattleUI = Templates::Instantiate<BattleUI>(BattleUI::TemplatePath, pages);
  view.m_HomeBar = &AddBarItem(column, "m_HomeBar", kBarX[0], "icon/home");
  view.m_DailyBar = &AddBarItem(column, "m_DailyBar", kBarX[1], "icon/daily");
  view.m_BattleBar = &AddBarItem(column, "m_BattleBar", kBarX[2], "icon/battle");
}

// The Home tab's page

HomeChallengeUI& AddChallengeCard(Node& parent) {
  Node& card = AddCard(In(parent, "m_ChallengeUI").Height(kCardHeight));
  auto& view = card.Add<HomeChallengeUI>();
  Node& picture = AddPicture(In(card).Left(20), "scenery/daily_card").GetNode();
  view.m_NowStampUI = &BuildStampUI(picture, "m_NowStampUI");

  AddText(In(card).X(180).Y(110).Width(420), kCaption.Sized(40), LanguageKey::k_daily_challenge);
  view.m_DateText = &AddText(In(card, "m_DateText").X(180).Y(42).Width(420), kTitle);

  // Three faces fill one button, for locked, ready and done. The button effect sits on their
  // parent, so a single listener serves whichever face is showing.
  Node& button = AddGroup(In(card, "m_PlayBtn").X(180).Y(-80).Size(400, 108));
  view.m_PlayBtn = &MakeButton(button);
  const Face locked(In(button, "m_PlayBtnLockedObj").Fill(), kGrey);
  view.m_PlayBtnLockedObj = &locked.node;
  locked.AddIcon("glyph/lock");
  view.m_PlayBtnLockedText = &locked.AddNumber("m_PlayBtnLockedText");
  const Face unlocked(In(button, "m_PlayBtnUnlockedObj").Fill(), kCoral);
  view.m_PlayBtnUnlockedObj = &unlocked.node;
  view.m_PlayBtnUnlockedText = &unlocked.AddLabel({}, "m_PlayBtnUnlockedText");
  const Face completed(In(button, "m_PlayBtnCompletedObj").Fill(), kTeal);
  view.m_PlayBtnCompletedObj = &completed.node;
  completed.AddIcon("glyph/check");
  completed.AddLabel(LanguageKey::k_done);
  // Added to the button and not to a face, so that it doesn't come and go with one of the three
  // states.
  view.m_ModeRedPointObj = &AddRedPoint(button, "m_ModeRedPointObj");
  return view;
}

ButtonParts AddModeButton(const Slot& slot, const Tone& tone, std::string_view icon, Label*& levelText) {
  const ButtonParts button = AddBlankButton(slot, tone);
  Node& disc = AddCircle(In(button.face.content).Left(30).Size(96), kWhite.WithAlpha(0.92f)).GetNode();
  AddPicture(In(disc).Size(66), icon);
  AddPicture(In(button.face.content).Right(40).Size(56), "glyph/next", kWhite);
  // Starts empty; HomeUI::UpdateBtnState writes the mode and level. levelText is a reference to
  // the caller's pointer, so this line sets the view's field.
  levelText = &button.face.AddLabel({}, "LevelText");
  return button;
}

void AddModes(Node& page, HomeUI& view) {
  Node& modes = AddColumn(In(page, "Modes").Bottom(kModesBottom).Width(kContentWidth), kModeGap);
  // The negative share raises the column. On a page 300 taller than kTabPageHeight it moves up by
  // 100, from 86 to 186 above the bottom.
  LowerBySpare(modes, kTabPageHeight, -kSpareShare);
  view.m_ChallengeUI = &AddChallengeCard(modes);
  // The relax button is the one that pulses, about a holder that the column places.
  Node& holder = AddGroup(In(modes, "Relax").Size(kModeButtonSize.x, kModeButtonSize.y));
  Node& pulse = AddGroup(In(holder, "m_PlayBtnContent").Fill());
  view.m_PlayBtnContent = &pulse;
  const Slot relax = In(pulse, "m_RelaxModeBtn").Fill();
  view.m_RelaxModeBtn = AddModeButton(relax, kTeal, "icon/relax", view.m_RelaxLevelText);
  const Slot expert = In(modes, "m_ExpertModeBtn").Size(kModeButtonSize.x, kModeButtonSize.y);
  view.m_ExpertModeBtn = AddModeButton(expert, kPlum, "icon/expert", view.m_ExpertLevelText);
}

// Five quick taps on the emblem open the way to the test dialog, in a test build.
void AddTestEntrance(Node& emblem, HomeUI& view) {
  // Covers the whole emblem, and stays hidden until HomeUI::UpdateTestEntrance finds a test build.
  Node& entrance = AddGroup(In(emblem, "m_TestBtnObj").Fill().Hidden());
  view.m_TestBtnObj = &entrance;
  Node& button = AddGroup(In(entrance, "m_TestBtn").Fill());
  view.m_TestBtn = &MakeButton(button);
  // A scale of 1 keeps the button at its size when pressed, so a tap on the emblem doesn't show.
  view.m_TestBtn->m_DownScale = 1;
  view.m_TestModeObj =
      &AddChip(In(entrance, "m_TestModeObj").Bottom(0).Right(0).Hidden(), kSky.dark, "", Verbatim("TEST"))
           .node;
}

// In the middle of the room above the modes, which a taller screen makes larger.
void AddLogo(Node& page, HomeUI& view) {
  // Runs from 24 below the page's top to 86 + 700 = 786 above its bottom, which is where the modes
  // begin.
  Node& room = AddGroup(In(page, "LogoRoom").Top(kLogoTop).Bottom(kModesBottom + kModesHeight));
  // The room stretches with the page, but gives up a third of the spare height to the modes, which
  // rise by as much. With 300 to spare it grows by 200, and the logo in its middle sinks by 100.
  LowerBySpare(room, kTabPageHeight, 0, -kSpareShare);
  Node& logo = AddColumn(In(room, "Logo").Width(kContentWidth), 8);
  Node& emblem = AddPicture(In(logo).Width(370), "logo/emblem").GetNode();
  AddPicture(logo, "logo/wordmark");
  AddPicture(logo, "logo/thread");
  AddTestEntrance(emblem, view);
}

void AddCornerButtons(Node& page, HomeUI& view) {
  view.m_DailyTaskBtn = &BuildDailyTaskBtn(page, Anchor::kTopLeft, kCornerButtonCentre);

  // The mirror image of the task button. That one is placed by its centre, this one by its edges,
  // so half the size is taken off: 64 from the right and 58 from the top.
  Node& noAds = AddGroup(In(page, "m_NoAdsBtn")
                             .Right(kCornerButtonCentre.x - kCornerButtonSize / 2)
                             .Top(-kCornerButtonCentre.y - kCornerButtonSize / 2)
                             .Size(kCornerButtonSize));
  auto& button = noAds.Add<NoAdsBtn>();
  view.m_NoAdsBtn = &button;
  const RoundButtonParts disc = AddRoundButton(In(noAds, "m_Obj").Fill(), "icon/no_ads");
  button.m_Obj = &disc.node;
  button.m_Btn = disc;
  // The offset is that of the label's lower edge: 46 + 52 / 2 = 72 below the disc, which leaves
  // the middle of the label 46 below it.
  AddChip(In(disc.node).Bottom(-kCornerChipDrop - kCornerChipHeight / 2).Height(kCornerChipHeight),
          kTeal.dark, "", "k_no_ads");
}

void BuildHomeUI(Node& root) {
  auto& view = root.Add<HomeUI>();
  const TabFrameParts frame = BuildTabFrame(root);
  // The profile button comes with the frame, so only its pointer is taken over; the other header
  // buttons are added here.
  view.m_ProfileBtn = &frame.profileButton;
  view.m_CollectionBtn = AddHeaderButton(frame.header, "m_CollectionBtn", "icon/collection", 2);
  view.m_RankBtn = AddHeaderButton(frame.header, "m_RankBtn", "icon/ranks", 1);
  view.m_SettingBtn = AddHeaderButton(frame.header, "m_SettingBtn", "icon/settings", 0);
  AddLogo(frame.page, view);
  AddCornerButtons(frame.page, view);
  AddModes(frame.page, view);
}

// The test dialog

constexpr float kToolHeight = 96;
// The rows below are laid out for a width of about 780 with this gap: 500 + 20 + 260, 380 + 20 +
// 380, or 3 * 246 + 2 * 20 = 778. A wider tool needs a narrower neighbour.
constexpr float kToolGap = 20;
constexpr Type kToolType = kBody.Sized(36);

// The extra 14 is what AddToolWithText adds for its second line, so rows of one-line and two-line
// buttons come out equally high at 110.
Node& AddToolRow(Node& body) { return AddRow(In(body).Height(kToolHeight + 14), kToolGap); }

ButtonTouchEffect* AddTool(Node& row, std::string name, float width, const Tone& tone,
                           std::string_view words) {
  // Verbatim, as these words are plain English and not language keys.
  return AddButton(In(row, std::move(name)).Size(width, kToolHeight), tone, Verbatim(std::string(words)));
}

// A button whose words the dialog writes: two short lines.
ButtonTouchEffect* AddToolWithText(Node& row, std::string name, std::string textName, float width,
                                   Label*& text) {
  // The label starts empty and is handed back through text, which refers to the view's own
  // pointer. A margin of 8 keeps the two lines off the button's edge.
  const ButtonParts button = AddBlankButton(In(row, std::move(name)).Size(width, kToolHeight + 14), kSky);
  text = &AddParagraph(In(button.face.content, std::move(textName)).Fill(8), {}, kToolType.On(kSky));
  return button;
}

TextInput& AddOffsetInput(Node& row, std::string name, std::string_view unit) {
  // 120 for the input and 44 for the unit leave 6 between them; four such fields and three gaps
  // make a row of 740.
  Node& field = AddGroup(In(row).Size(170, kToolHeight));
  TextInput& input = AddInput(In(field, std::move(name)).Left(0).Width(120));
  AddText(In(field).Right(0).Width(44), kToolType.Colored(kSoftInk), Verbatim(std::string(unit)));
  return input;
}

void BuildZCheatDialog(Node& root) {
  auto& view = root.Add<ZCheatDialog>();
  const DialogParts dialog = BuildDialog(view, Verbatim("Test"));
  view.m_CloseBtn = dialog.closeButton;
  Node& body = dialog.body;

  Node& jump = AddToolRow(body);
  view.m_JumpLevelInput =
      &AddInput(In(jump, "m_JumpLevelInput").Size(500, kToolHeight), Verbatim("20001-15"));
  view.m_JumpLevelBtn = AddTool(jump, "m_JumpLevelBtn", 260, kTeal, "Jump");

  Node& wallet = AddToolRow(body);
  view.m_AddCoinBtn = AddTool(wallet, "m_AddCoinBtn", 246, kGold, "+100 Coins");
  view.m_AddPropBtn = AddTool(wallet, "m_AddPropBtn", 246, kGold, "+3 Hints");
  view.m_RemoveTicketBtn = AddTool(wallet, "m_RemoveTicketBtn", 246, kCoral, "No Tickets");

  Node& switches = AddToolRow(body);
  // The dialog gets two pointers for this button: the button itself, returned for its listener,
  // and the label, set through the last argument.
  view.m_LevelConfigBtn =
      AddToolWithText(switches, "m_LevelConfigBtn", "m_LevelConfigText", 380, view.m_LevelConfigText);
  view.m_ResetGuideBtn =
      AddToolWithText(switches, "m_ResetGuideBtn", "m_ResetGuideText", 380, view.m_ResetGuideText);

  Node& clock = AddToolRow(body);
  view.m_TimeTestBtn = AddToolWithText(clock, "m_TimeTestBtn", "m_TimeTestText", 380, view.m_TimeTestText);
  view.m_MediationDebugBtn = AddTool(clock, "m_MediationDebugBtn", 380, kCream, "Ad Debugger");

  Node& offset = AddToolRow(body);
  view.m_DayInput = &AddOffsetInput(offset, "m_DayInput", "d");
  view.m_HourInput = &AddOffsetInput(offset, "m_HourInput", "h");
  view.m_MinuteInput = &AddOffsetInput(offset, "m_MinuteInput", "m");
  view.m_SecondInput = &AddOffsetInput(offset, "m_SecondInput", "s");

  Node& daily = AddToolRow(body);
  view.m_DailyTestBtn = AddTool(daily, "m_DailyTestBtn", 780, kPlum, "Solve the Calendar");

  // Last, so that its list opens over nothing.
  Node& vibrate = AddToolRow(body);
  view.m_VibrateDropdown = &AddDropdown(In(vibrate, "m_VibrateDropdown").Size(500, kToolHeight));
  view.m_VibrateBtn = AddTool(vibrate, "m_VibrateBtn", 260, kCream, "Vibrate");
}

}  // namespace

void RegisterHomeTemplates() {
  // BuildHomeSceneUI instantiates kHomeUIPath, so the registration of the Home tab has to be in
  // place before the scene is built.
  Templates::Register(SceneController::GetPath(GameScene::Home), BuildHomeSceneUI);
  Templates::Register(kHomeUIPath, BuildHomeUI);
  Templates::Register(UIPath::GetPath(Dialog::ZCheat), BuildZCheatDialog);
}

}  // namespace sumweave
