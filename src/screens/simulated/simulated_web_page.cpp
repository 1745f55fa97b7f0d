/*
 * Shows a text page above the game as a scrolling column of headings and paragraphs, and calls
 * back after its back button is pressed. Show builds a new view on each call and stores nothing in
 * the object, so the button's listener carries all it needs to close the view.
 */
#include "screens/simulated/simulated_web_page.h"

#include "engine/core/stage.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kSideMargin = 56;

// Returns the back button.
ButtonTouchEffect& BuildWebPage(Node& root, const TextPage& page) {
  root.Stretch().Add<TouchArea>();
  const PageParts frame = FillPage(root, Verbatim(page.title), "PageClose");

  Node& column =
      AddScrollColumn(In(frame.body).Left(kSideMargin).Right(kSideMargin).Top(0).Bottom(0), 12).content;
  for (const auto& [heading, text] : page.sections) {
    AddSpace(column, 12);
    // Headings and texts arrive as finished strings, so the paragraph is made with an empty key
    // and then given plain text.
    AddParagraph(column, {}, kBody.Sized(46).Colored(kTeal.dark).Left()).SetPlainText(heading);
    AddParagraph(column, {}, kBody.Sized(36).Left()).SetPlainText(text);
  }
  AddText(In(column).Height(kRowHeight), kCaption, "k_simulated_web_page");
  return frame.backButton;
}

}  // namespace

void SimulatedWebPage::Show(const TextPage& page, Action onClosed) {
  ButtonTouchEffect* back = nullptr;
  Node& view = TheStage().Overlay().Assemble("SimulatedWebPage",
                                             [&](Node& root) { back = &BuildWebPage(root, page); });
  back->AddListener(view.Guard([&view, onClosed] {
    view.Destroy();
    Call(onClosed);
  }));
}

}  // namespace sumweave
