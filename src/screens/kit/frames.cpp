/*
 * Assembles dialogs, pages and overlays, and registers their parts with the popup they belong to.
 * The Build functions set up the popup's root and record the body, type and animations through
 * SetBody, while AddDialogFrame and FillPage only draw, and so also serve nodes that belong to no
 * popup. Nodes go in from back to front, so the order of the calls decides what covers what.
 */
#include "screens/kit/frames.h"

#include "engine/core/stage.h"
#include "game/frame/book_ui.h"
#include "screens/kit/book.h"
#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"

namespace sumweave::Kit {
namespace {

constexpr float kDialogWidth = 908;
constexpr float kDialogHeaderHeight = 148;
// Left, top, right, bottom. The sides leave 908 - 2 * 64 = 780 for the column, and the top, 148 +
// 40 = 188, keeps its first item clear of the header.
constexpr Edges kDialogPadding{64, kDialogHeaderHeight + 40, 64, 92};
constexpr Edges kDialogOverhang{8, 2, 8, 30};
constexpr float kDialogGap = 34;
constexpr float kCloseButtonSize = 84;
// Inset and button take 42 + 84 = 126 from each side of the title, leaving 656 of 908 before the
// gaps come off.
constexpr float kCloseButtonInset = 42;
// A centred title keeps a gap from the close button on both sides.
constexpr float kTitleWidthBesideClose = kDialogWidth - 2 * (kCloseButtonInset + kCloseButtonSize + kGap);
// Equals the width inside the padding, but is written out, so it doesn't follow a change of
// either.
constexpr float kTitleWidthAlone = 780;

// Call this before adding the body, which has to lie over the backdrop. It also stretches the
// popup's root, which the backdrop fills.
void AddBackdrop(UIBase& popup, Color color, bool closesOnTap) {
  Node& backdrop = AddFill(In(popup.GetNode().Stretch(), "m_DialogBackground").Fill(), color).GetNode();
  popup.m_DialogBackground = &backdrop.Add<DialogBackground>();
  popup.m_DialogBackground->m_ClickBgClose = closesOnTap;
}

Node& SetBody(UIBase& popup, Node& body, UIType type, PanelShowType show, PanelCloseType close) {
  popup.m_Content = &body;
  popup.UiType = type;
  popup.ShowType = show;
  popup.CloseType = close;
  return body;
}

}  // namespace

DialogParts BuildDialog(UIBase& popup, const Words& title, Leaving leaving) {
  AddBackdrop(popup, kScrim, leaving == Leaving::Freely);
  const DialogParts dialog = AddDialogFrame(popup.GetNode(), title, leaving);
  // The body is both card and content here; pages and overlays leave m_Card alone.
  popup.m_Card = &dialog.body;
  SetBody(popup, dialog.body, UIType::Dialog, PanelShowType::Largen, PanelCloseType::Largen);
  return dialog;
}

DialogParts AddDialogFrame(Node& parent, const Words& title, Leaving leaving) {
  Node& body = AddColumn(In(parent, "m_Content").Width(kDialogWidth), kDialogGap, kDialogPadding);
  // Takes the taps on the paper, which would otherwise reach the backdrop and close the dialog.
  body.Add<TouchArea>();
  AddBacking(body, "ui/dialog", kDialogOverhang);
  AddPicture(In(body, "Stitching").Fill(11), "ui/dialog_stitch");

  // Names its position, so the column doesn't stack it among the items. It ends 8 + 140 = 148
  // below the top edge.
  Node& header = AddGroup(In(body, "Header").Left(0).Right(0).Top(8).Height(kDialogHeaderHeight - 8));
  const bool hasClose = leaving == Leaving::Freely;
  Label& label =
      AddText(In(header, "m_TitleText").Width(hasClose ? kTitleWidthBesideClose : kTitleWidthAlone),
              kTitle.On(kTeal), title);
  if (!hasClose) return {body, label, nullptr};
  return {body, label,
          AddRoundButton(In(header, "m_CloseBtn").Right(kCloseButtonInset).Y(2).Size(kCloseButtonSize),
                         "glyph/close")};
}

// Needs no backdrop, as the page covers the whole screen itself.
PageParts BuildPage(UIBase& popup, const Words& title, std::string backButtonName) {
  // The screen beneath is out of reach even while the page is still sliding over it.
  popup.GetNode().Stretch().Add<TouchArea>();
  Node& page = AddGroup(In(popup.GetNode(), "m_Content").Fill());
  SetBody(popup, page, UIType::Panel, PanelShowType::BottomMove, PanelCloseType::BottomMove);
  popup.HasTitleBar = true;
  return FillPage(page, title, std::move(backButtonName));
}

PageParts FillPage(Node& page, const Words& title, std::string backButtonName) {
  AddTable(page);
  AddBook(page).SetScale(BookUI::BookSize_Game);

  Node& column = AddScreenColumn(page);
  // Set by its margins alone, so it grows with the screen's height.
  Node& body = AddGroup(In(column, "Body").Left(56).Right(48).Top(kNearPageTop + kGap).Bottom(0));
  Node& header = AddGroup(In(column, "Header").Top(0).Height(kPageHeaderHeight));
  Label& label = AddText(In(header, "m_TitleText").Width(740), kTitle.Sized(62).Outlined(kDarkWood), title);
  return {body, header, label,
          AddRoundButton(In(header, std::move(backButtonName)).Left(34).Y(2), "glyph/back").button};
}

// The body gets no touch area: as large as the screen, it would keep taps from the backdrop once
// closing on a tap is enabled.
Node& BuildOverlay(UIBase& popup, Color backdrop) {
  AddBackdrop(popup, backdrop, false);
  Node& body = AddGroup(In(popup.GetNode(), "m_Content").Fill());
  return SetBody(popup, body, UIType::Panel, PanelShowType::Fade, PanelCloseType::Fade);
}

Node& AddFooter(Node& parent, float height) {
  // With a little to spare, for a parent that is off the screen's centre.
  const float width = TheStage().CanvasSize().x + kGap;
  Node& footer = AddGroup(In(parent, "Footer").Bottom(0).Size(width, height));
  // Keeps taps on the band from reaching what lies beneath it.
  footer.Add<TouchArea>();
  AddBacking(footer, "book/footer", {.top = 8});
  AddDivider(In(footer).Top(11), kMint.WithAlpha(0.6f));
  return footer;
}

}  // namespace sumweave::Kit
