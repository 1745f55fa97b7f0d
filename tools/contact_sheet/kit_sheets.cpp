/*
 * Composes sample screens from the widget kit, with made-up amounts, names and times in place of
 * game state. KitSheets lists the builders, and each fills the root node it is given. The book
 * screen is also the base of two others: the turning page hangs on the book node it returns, and
 * the dialog is added after it. Sheets with something in motion carry a running time, which
 * decides the moment that the picture shows.
 */
#include "common/templates.h"
#include "contact_sheet/sheet.h"
#include "game/frame/message_toast.h"
#include "game/frame/ui_manager.h"
#include "puzzle/game_const.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

void AddCurrency(const Slot& slot, std::string_view icon, std::string_view amount) {
  AddCounter(slot, icon).number.SetText(amount);
}

// Shows one face of a tab and hides the other. Tabs that aren't passed here keep the state they
// are built in.
void Select(const TabParts& tab) {
  tab.selected.SetActive(true);
  tab.unselected.SetActive(false);
}

// All three parts hang from a group of no size at the page's bottom margin, so open and closed
// bookmarks start from the same line whatever their length. The open one has a larger icon, 100
// against 84, and so its icon and label both sit further down.
void AddBookmark(Node& column, float x, bool isOpen, std::string_view icon, const Words& words) {
  Node& edge = AddGroup(In(column).X(x).Bottom(kPageMargins.bottom).Size(0));
  AddPicture(In(edge).Top(0), isOpen ? "book/bookmark_open" : "book/bookmark");
  AddPicture(In(edge).Y(isOpen ? -80 : -66).Size(isOpen ? 100 : 84), icon);
  AddText(In(edge).Y(isOpen ? -164 : -140).Width(220), isOpen ? kBody.On(kCoral) : kBody.Sized(38), words);
}

// Returns the book node rather than the root, because BuildTurnSheet puts its page there. As an
// entry of KitSheets the result is dropped.
Node& BuildBookSheet(Node& root) {
  AddTable(root);
  Node& book = AddBook(root);
  Node& column = AddScreenColumn(root);
  AddCurrency(In(column).Left(196).Top(45), "reward/coin", "1280");
  Node& tools = AddRow(In(column).Right(40).Top(28), 24);
  for (const char* icon : {"icon/collection", "icon/ranks", "icon/settings"}) AddRoundButton(tools, icon);

  Node& page = AddColumn(In(column).Top(220).Width(kContentWidth), 8);
  AddPicture(In(page).Width(370), "logo/emblem");
  AddPicture(page, "logo/wordmark");
  AddPicture(page, "logo/thread");
  AddRedPoint(AddRoundButton(In(column).Left(110).Top(254).Size(124), "icon/tasks").node, "New")
      .SetActive(true);
  AddChip(In(column).Left(92).Top(378).Size(160, 46), kTeal.dark, "", Verbatim("6h 42m"));

  Node& modes = AddColumn(In(column).Bottom(350).Width(kContentWidth), 40);
  Node& card = AddCard(In(modes).Height(340));
  AddPicture(In(card).Left(20), "scenery/daily_card");
  AddText(In(card).X(180).Y(110).Width(420), kCaption.Sized(40), LanguageKey::k_daily_challenge);
  AddText(In(card).X(180).Y(42).Width(420), kTitle, Verbatim("May 20"));
  AddButton(In(card).X(180).Y(-80).Size(400, 108), kCoral, LanguageKey::k_play);
  AddIconButton(In(modes).Size(kContentWidth, 140), kTeal, "icon/relax", LanguageKey::k_relax);
  AddIconButton(In(modes).Size(kContentWidth, 140), kPlum, "icon/expert", LanguageKey::k_expert);

  // The three stand 304 apart, at -300, 4 and 308, with the open one on the left.
  AddBookmark(column, -300, true, "icon/home", LanguageKey::k_home);
  AddBookmark(column, 4, false, "icon/daily", LanguageKey::k_daily);
  AddBookmark(column, 308, false, "icon/battle", LanguageKey::k_battle);
  return book;
}

void BuildTurnSheet(Node& root) {
  // The sheet beneath has to be complete first, since the turning page is added to the book that
  // it returns.
  Animator& leaf = AddTurningPage(BuildBookSheet(root));
  leaf.GetNode().SetSorting(Sorting{SortingLayer::Overlay, 1});
  // Its animations are defined once the sheet is assembled.
  CallAfter(leaf, 0, [&leaf] { leaf.SetTrigger("Turning"); });
}

void BuildButtonSheet(Node& root) {
  AddPicture(In(root).Fill(), "book/spread");
  Node& page = AddColumn(In(root).Top(80).Width(900), 44);
  AddRibbon(page, kCoral, LanguageKey::k_you_win);

  // Three buttons of 280 with two gaps of 30 make 900, the width of the page. Six tones, the
  // locked button, undo and the video button fill three rows, so a tenth entry would start another
  // and push down what follows.
  Node& tones = AddGrid(page, 3, {30, 44});
  for (const Tone& tone : {kCoral, kTeal, kPlum, kGold, kSky, kCream}) {
    AddButton(In(tones).Size(280, 108), tone, LanguageKey::k_play);
  }
  const Face locked(In(tones).Size(280, 108), kGrey);
  locked.AddIcon("glyph/lock");
  locked.AddNumber("Progress").SetText("(3/5)");
  const ButtonParts undo = AddIconButton(In(tones).Size(280, 108), kCream, "icon/undo", Verbatim("Undo"));
  // The negative insets let the badge stick out over the button's top right corner.
  AddCountBadge(In(undo.node).Right(-10).Top(-20)).SetText("3");
  AddVideoButton(In(tones).Size(280, 108), kTeal, Verbatim("Gratis ansehen"));
  AddButton(In(page).Size(620, 144), kCoral, LanguageKey::k_play)
      .face.AddPrice("reward/ticket", "Price")
      .number.SetText("×1");

  Node& discs = AddRow(page);
  for (const char* glyph : {"glyph/back", "glyph/restart", "glyph/pause", "glyph/help"})
    AddRoundButton(discs, glyph);
  AddRoundButton(discs, "glyph/edit", kTeal);
  AddRoundButton(discs, "glyph/play", kCoral);

  // The slider and the label are set apart from each other and have to agree by hand: 12 of 20 is
  // 0.6.
  const BarParts bar = AddBar(page);
  bar.slider.SetValue(0.6f);
  bar.label.SetText("12/20");
  Node& chips = AddRow(page);
  AddChip(chips, kTeal.dark, "icon/clock", Verbatim("11d 06h"));
  AddNumberChip(In(chips).Height(68), kSand, "reward/hat").label.SetText("142");
  AddText(AddBubble(chips), kBody, Verbatim("+200"));
  Node& fields = AddRow(page);
  AddInput(In(fields).Width(500)).SetText("Juniper");
  AddDropdown(In(fields).Width(300)).SetOptions({"One", "Two"});
  AddQuietButton(page, LanguageKey::k_continue);
  // Added to the root, not to the column, so it takes no place in the page's layout. The sheet's
  // 0.6 seconds give it time to spread.
  AddConfetti(root, "Confetti").SetActive(true);
}

void BuildDialogSheet(Node& root) {
  // The whole book screen comes first, to serve as the background that the dialog is seen against.
  BuildBookSheet(root);
  Node& body = BuildDialog(root.AddChild("Dialog").Add<UIBase>(), Verbatim("Settings")).body;
  Node& switches = AddCardColumn(body);
  AddSwitchRow(switches, "Sound", "glyph/sound", Verbatim("Sound")).AddListener(true, {});
  AddSwitchRow(switches, "Vibration", "glyph/vibrate", Verbatim("Vibration"));
  Node& links = AddCardColumn(body);
  AddLinkRow(links, "Sign", "glyph/divide", Verbatim("Division Sign"));
  AddLinkRow(links, "Contact", "glyph/mail", Verbatim("Contact Us"));
  AddPicture(body, "reward/ticket_stack");
  AddParagraph(body, LanguageKey::k_guide_2);
  AddVideoButton(body, kCoral, LanguageKey::k_free);
}

void BuildPageSheet(Node& root) {
  const PageParts page = BuildPage(root.AddChild("Panel").Add<UIBase>(), Verbatim("Leaderboard"));
  AddRoundButton(In(page.header).Right(34), "glyph/help");
  // The 2 has to match the number of tabs added below: the strip works out tabSize from it, and
  // the tabs take their width from there.
  const TabStripParts strip = AddTabStrip(In(page.body).Top(0), 2);
  Select(AddTab(In(strip.tabs).Left(0).Width(strip.tabSize.x), LanguageKey::k_brain));
  AddTab(In(strip.tabs).Right(0).Width(strip.tabSize.x), LanguageKey::k_battle);
  Node& seasons = AddRow(In(page.body).Top(124));
  AddPillTab(seasons, LanguageKey::k_rank_total);
  Select(AddPillTab(seasons, LanguageKey::k_weekly));

  // The bottom inset of 176 equals the footer's height further down, so the list ends where the
  // footer begins. Change both together.
  Node& list = AddScrollColumn(In(page.body).Left(-8).Right(-8).Top(216).Bottom(176), 20).content;
  Node& head = AddCardHead(In(AddCard(In(list).Size(976, 300))).Top(0).Height(190));
  AddText(head, kTitle.On(kTeal), LanguageKey::k_daily_task);
  // The cards differ in nothing but their look, so that the looks can be compared.
  for (const CardLook look : {CardLook::Paper, CardLook::Gold, CardLook::Teal, CardLook::Plum}) {
    AddPicture(In(AddCard(In(list).Width(976), look)).Left(kCardPadding).Size(92), "avatar/1");
  }
  Node& well = AddRow(In(AddWell(In(list).Size(976, kTouchSize))), 0);
  Select(AddRaisedTab(well, LanguageKey::k_classical));
  AddRaisedTab(well, LanguageKey::k_daily);
  AddRaisedTab(well, LanguageKey::k_battle);
  AddCard(In(AddFooter(page.body, 176)).Y(-4).Size(976, 116), CardLook::Gold);

  Templates::Instantiate<MessageToast>(UIManager::ToastPath, root)
      ->m_MessageText->SetText("No video is ready.");
  // The toast is found by its node's name, so this line has to follow if the template's node is
  // renamed.
  root.Find("MessageToast")->SetAnchoredPosition({0, -600});
}

// Builds a board cell from its layers. The colour index picks from the background and the outline
// table alike, so it has to be in range for both. An empty text makes a blank cell, with an
// outline of its own and no gloss; the text node is added either way.
Node& AddCell(const Slot& slot, int colorIndex, std::string text, Color ink) {
  // Has to be asked before the text is moved into its node at the end.
  const bool isBlank = text.empty();
  Node& cell = AddPicture(slot, "board/cell", GameConst::CellBGColors[colorIndex]).GetNode();
  AddPicture(cell, isBlank ? "board/outline_blank" : "board/outline",
             GameConst::CellOutlineColors[colorIndex]);
  if (!isBlank) AddPicture(In(cell).Top(0), "board/gloss");
  AddText(In(cell).Y(2), kNumber.Sized(54).Colored(ink), Verbatim(std::move(text)));
  return cell;
}

void BuildBoardSheet(Node& root) {
  AddTable(root);
  AddBook(root).SetScale(1.25f);
  Node& line = AddRow(AddPicture(In(root).Top(276).Size(984, 600), "board/linen").GetNode(), 2);
  AddCell(line, 0, "17", kInk);
  AddCell(line, 1, "", kInk);
  AddCell(line, 2, "11", GameConst::Text_Error_Color);
  AddCell(line, 3, "68", GameConst::Text_WaitNum_Color);
  // The selection frame becomes a child of the cell, not of the row, so it lies on the cell and
  // takes no place of its own.
  AddPicture(AddCell(line, 1, "", kInk), "board/selected");
  Node& tray = AddRow(AddPicture(In(root).Top(900).Size(996, 330), "board/tray").GetNode(), 34);
  AddCell(tray, 3, "12", GameConst::Text_WaitNum_Color);
  AddPicture(tray, "board/slot");

  Node& reward = AddFill(In(root).Bottom(0).Height(640), kDarkScrim).GetNode();
  // The rays, glow, coins and sparkles share one centre at -200 and are added from back to front.
  // The burst and the spinner stand apart from them, at 280.
  AddRays(In(reward).X(-200).Size(600));
  AddGlow(In(reward).X(-200).Size(500));
  AddPicture(In(reward).X(-200), "reward/coin_pile");
  AddSparkles(In(reward).X(-200).Size(420));
  AddBurst(In(reward).At(280, 120)).SetActive(true);
  AddSpinner(In(reward).At(280, -180));
}

}  // namespace

// The third value is the running time in seconds; where it is left out it is 0, and Photograph
// adds two frames in any case. For kit-turn that makes 0.28 * 60 + 2 = 18.8 frames, which
// Driver::Wait rounds up to 19, so the page is caught partway.
std::vector<Sheet> KitSheets() {
  return {{"kit-book", BuildBookSheet},
          {"kit-turn", BuildTurnSheet, 0.28f},
          {"kit-buttons", BuildButtonSheet, 0.6f},
          {"kit-dialog", BuildDialogSheet},
          {"kit-page", BuildPageSheet},
          {"kit-board", BuildBoardSheet, 0.3f}};
}

}  // namespace sumweave
