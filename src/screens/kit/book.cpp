/*
 * Assembles the table, the open book and the turning leaf from sprites placed around the page
 * margins. AddBook sizes its node like a screen column and lets the cover reach beyond it.
 */
#include "screens/kit/book.h"

#include "screens/kit/layout.h"
#include "screens/kit/page_turn.h"
#include "screens/kit/pictures.h"

namespace sumweave::Kit {
namespace {

// From the column's top left corner.
constexpr Vec2 kZoomCenter{200, 224};

// The sprites' own measures.
constexpr float kBookWidth = 2076;
constexpr float kCoverAbovePage = 36;
constexpr float kCoverBelowPage = 72;
constexpr float kSeamFromGutter = 1015;
constexpr float kSeamFromPageEnds = 80;
constexpr float kSeamWidth = 6;

}  // namespace

Node& AddTable(Node& parent, std::string name) {
  return AddPicture(In(parent, std::move(name)).Fill(), "book/table").GetNode();
}

Node& AddBook(Node& parent, std::string name) {
  Node& book = AddGroup(In(AddScreenColumn(parent), std::move(name)).Fill());
  // The pivot's y counts from the bottom, hence the 1 -. In a column of 1080 by 1920 it is about
  // (0.185, 0.883).
  book.SetPivot({kZoomCenter.x / book.Width(), 1 - kZoomCenter.y / book.Height()});

  // Centres a piece on a distance from the gutter: the cover's left is 46 - 1038 = -992. A
  // negative `above` or `below` shortens it, so the seams start at 196 + 80 = 276.
  const auto span = [&](float fromGutter, float width, float above, float below) {
    return In(book)
        .Left(kPageMargins.left + fromGutter - width / 2)
        .Width(width)
        .Top(kPageMargins.top - above)
        .Bottom(kPageMargins.bottom - below);
  };
  AddPicture(span(0, kBookWidth, kCoverAbovePage, kCoverBelowPage), "book/open");
  for (float seam : {-kSeamFromGutter, kSeamFromGutter}) {
    AddPicture(span(seam, kSeamWidth, -kSeamFromPageEnds, -kSeamFromPageEnds), "book/cover_stitch");
  }
  return book;
}

Animator& AddTurningPage(Node& parent) {
  Node& page = parent.AddChild("Leaf").Stretch(kPageMargins);
  page.Add<PageTurn>();
  return page.GetOrAdd<Animator>();
}

}  // namespace sumweave::Kit
