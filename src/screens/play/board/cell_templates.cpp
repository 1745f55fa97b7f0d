/*
 * Assembles the node trees that the cell pools and the board screen use, and fills in the members
 * marked as set by the template. AddLayer gives the three cell views the same shape: an outer node
 * for the place and an inner m_Content for the scale, so a pulse never disturbs the layout.
 */
#include "puzzle/game_const.h"
#include "screens/kit/kit.h"
#include "screens/play/board/cell_grid.h"
#include "screens/play/board/cell_look.h"

namespace sumweave {

using namespace Kit;

namespace {

constexpr Edges kLinenOverhang{2, 2, 2, 6};
constexpr float kLinenMargin = 24;
// On the cell's top right corner, reaching a little past its edge to keep clear of its digits.
constexpr Vec2 kHintMarkSize{27, 32.4f};
// A negative inset moves the mark outwards, 3 units past the top and right edges.
constexpr float kHintMarkInset = -3;

template <class Layer>
Layer& AddLayer(Node& parent, std::string name) {
  auto& layer = parent.AddChild(std::move(name)).Add<Layer>();
  layer.m_Content = &AddGroup(In(layer.GetNode(), "m_Content").Fill());
  return layer;
}

}  // namespace

CellBG& BuildCellBG(Node& parent) {
  auto& view = AddLayer<CellBG>(parent, "CellBG");
  view.m_ShadowImage = &CellLook::AddShadow(*view.m_Content, "m_ShadowImage", CellBG::ShadowColor);
  view.m_BGImage = &CellLook::AddFill(*view.m_Content);
  return view;
}

CellOutline& BuildCellOutline(Node& parent) {
  auto& view = AddLayer<CellOutline>(parent, "CellOutline");
  view.m_OutlineImage = &CellLook::AddOutline(*view.m_Content);
  return view;
}

CellItem& BuildCellItem(Node& parent) {
  auto& view = AddLayer<CellItem>(parent, "CellItem");
  // The content is built at the design size, and CellItem::SetData scales it to the real one. A
  // cell of half DefaultSide gets a scale of 0.5.
  view.m_ScaleRect = &AddGroup(In(*view.m_Content, "m_ScaleRect").Size(GameConst::DefaultSide));
  // It starts hidden, as a cell has no frame until it is selected.
  view.m_SelectedImage = &AddPicture(In(*view.m_ScaleRect, "m_SelectedImage").Hidden(), "board/selected");
  view.m_ShowText = &CellLook::AddText(*view.m_ScaleRect);
  view.m_HintMark = &AddPicture(In(*view.m_ScaleRect, "m_HintMark")
                                    .Right(kHintMarkInset)
                                    .Top(kHintMarkInset)
                                    .Size(kHintMarkSize.x, kHintMarkSize.y),
                                "board/hint_mark")
                         .GetNode();
  return view;
}

Node& BuildLinen(Node& area) {
  return AddBacking(area, "board/linen", kLinenOverhang).GetNode().SetName("m_BookCG");
}

CellGrid& BuildCellGrid(Node& area) {
  // The order of these groups is the drawing order. Fills come first, so none covers a neighbour's
  // outline; wrong outlines lie over filled ones, and the text and touches of the items lie on
  // top. They fill the same root, so one position fits all three views of a cell.
  Node& node = area.Assemble("m_CellContent", [](Node& root) {
    auto& grid = root.Stretch(Edges::All(kLinenMargin)).Add<CellGrid>();
    const auto addLayer = [&](const char* name) { return &AddGroup(In(root, name).Fill()); };
    grid.m_CellBGParent = addLayer("m_CellBGParent");
    grid.m_CellOutlineParent = addLayer("m_CellOutlineParent");
    grid.m_CellOutlineParent1 = addLayer("m_CellOutlineParent1");
    grid.m_CellOutlineParent2 = addLayer("m_CellOutlineParent2");
    grid.m_CellParent = addLayer("m_CellParent");
  });
  return *node.Get<CellGrid>();
}

}  // namespace sumweave
