/*
 * Builds the node trees that surround the screens and registers each under the path by which it is
 * asked for. A builder receives the root node, hangs the template's component on it, adds the
 * pieces and stores pointers to them in the component's fields. Those fields are how the game code
 * reaches the pieces, so a piece that is added without setting its field stays unknown to its
 * component.
 */
#include "screens/kit/stage_templates.h"

#include "common/templates.h"
#include "game/frame/book_ui.h"
#include "game/frame/message_toast.h"
#include "game/frame/save_notice.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "screens/kit/frames.h"
#include "screens/kit/kit.h"
#include "screens/kit/page_turn.h"

namespace sumweave::Kit {
namespace {

// Above whatever a screen raises within itself.
constexpr Sorting kAboveScreens{SortingLayer::UI, 1000};

// Everything hangs under m_LoadUIObj, so hiding that node hides the whole page. The pieces are
// placed from the page's centre, and the three pictures get their heights from their widths.
void AddLoadingPage(BookUI& view, Node& book) {
  Node& page = AddGroup(In(book, "m_LoadUIObj")
                            .Left(kPageMargins.left)
                            .Top(kPageMargins.top)
                            .Right(kPageMargins.right)
                            .Bottom(kPageMargins.bottom));
  view.m_LoadUIObj = &page;
  AddPicture(In(page).Y(380).Width(500), "logo/emblem");
  AddPicture(In(page).Y(30).Width(860), "logo/wordmark");
  AddPicture(In(page).Y(-100).Width(820), "logo/thread");
  view.m_SentenceText = &AddParagraph(In(page, "m_SentenceText").Y(-350).Size(820, 320), {}, kBody.Sized(60));
  view.m_AuthorText = &AddText(In(page, "m_AuthorText").Y(-580).Width(820), kCaption.Sized(50));
}

// The BookUI is added before the pieces because each of them is stored in it as it is made. The
// leaf needs the link back as well: m_Book is null until it is set here, and the leaf's pictures
// of the screens come from the book.
BookUI& AddBookView(Node& root) {
  Node& book = AddBook(root, "m_BookRect");
  auto& view = book.Add<BookUI>();
  view.m_BookRect = &book;
  AddLoadingPage(view, book);
  view.m_PageAni = &AddTurningPage(book);
  view.m_PageAni->GetNode().SetSorting(kAboveScreens);
  view.m_PageAni->GetNode().Get<PageTurn>()->m_Book = &view;
  // The mask has no image, only a TouchArea across the whole root. It shares the leaf's sorting,
  // so it lies above the screens while it is active.
  view.m_AniMaskObj = &AddGroup(In(root, "m_AniMaskObj").Fill()).SetSorting(kAboveScreens);
  view.m_AniMaskObj->Add<TouchArea>();
  return view;
}

void BuildSceneController(Node& root) {
  auto& controller = root.Stretch().Add<SceneController>();
  controller.m_BGObjs = {&AddTable(root, "LoadBG"), &AddTable(root, "BG")};
  // Only the first table, "LoadBG", carries the props.
  AddPicture(In(AddScreenColumn(*controller.m_BGObjs[0])).Right(0).Top(170), "book/table_props");
  controller.m_BookUI = &AddBookView(root);
  controller.m_SuccessImage = &AddPicture(In(root, "m_SuccessImage").Fill(), "book/spread");
  controller.m_SceneRootRect = &AddGroup(In(root, "m_SceneRootRect").Fill());
}

void BuildMessageToast(Node& root) {
  root.SetSize({kContentWidth, 0}).SetAnchoredPosition({0, 240});
  // The layout has to be on the root before the backing and the stitching: Slot::Make then marks
  // them IgnoreLayout. They stretch between the root's edges instead of taking a turn in the
  // column, and so follow the height, which starts at 0 and comes from the message and the
  // padding.
  root.Add<LayoutGroup>(LayoutGroup::Settings{.padding = Edges::All(kCardPadding), .fitsHeight = true});
  AddBacking(root, "ui/toast", kCardOverhang);
  AddStitching(root, kMint.WithAlpha(0.4f), 11);
  root.Add<MessageToast>().m_MessageText =
      &AddParagraph(In(root, "m_MessageText"), {}, kBody.Colored(kWhite));
}

// Along the foot of the screen, below the page of a level. On the home screen it rests over the pictures of
// the tabs, which take touches through it, between the page's last button and the tabs' names; on a page,
// over its title, small enough to leave its round buttons clear. A dialog stands clear of it.
void BuildSaveNotice(Node& root) {
  constexpr float kRiseOnHome = 144;
  constexpr float kScaleOverTitle = 0.86f;
  constexpr float kPadding = 24;
  constexpr float kIconSide = 80;
  constexpr float kBottomMargin = 14;
  constexpr float kTextHeight = 84;  // two lines, into which a long translation shrinks
  // With the pivot at the foot, the notice grows and scales upwards, and its lower edge keeps its
  // distance from the bottom of the screen.
  root.Place(Anchor::kBottom, {0, kBottomMargin}, {kContentWidth, 0}).SetPivot(Anchor::kBottom);
  root.Add<LayoutGroup>(LayoutGroup::Settings{.columns = LayoutGroup::kOneRow,
                                              .spacing = {kGap, 0},
                                              .padding = Edges::All(kPadding),
                                              .fitsHeight = true});
  AddBacking(root, "ui/notice", kCardOverhang);
  AddStitching(root, kWhite.WithAlpha(0.4f), 11);
  AddPicture(In(root).Size(kIconSide), "icon/unsaved");
  // What the row has left for the text: the content width less 48 of padding, 80 of icon and one
  // gap. A change to the icon or the padding carries through here. The text, at 84, is taller than
  // the icon and so sets the height of the row.
  const float textWidth = kContentWidth - 2 * kPadding - kIconSide - kGap;
  auto& notice = root.Add<SaveNotice>();
  notice.m_RiseOnHome = kRiseOnHome;
  notice.m_TitleBarMiddle = kPageHeaderHeight / 2;
  notice.m_ScaleOverTitle = kScaleOverTitle;
  notice.m_MessageText = &AddParagraph(In(root, "m_MessageText").Size(textWidth, kTextHeight), {},
                                       kBody.Sized(32).Colored(kWhite).Heavy().Left());
}

}  // namespace

void RegisterStageTemplates() {
  Templates::Register(SceneController::kTemplatePath, BuildSceneController);
  Templates::Register(UIManager::ToastPath, BuildMessageToast);
  Templates::Register(SaveNotice::kTemplatePath, BuildSaveNotice);
}

}  // namespace sumweave::Kit
