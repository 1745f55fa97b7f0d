/*
 * Builds the node trees of a tile, a slot mark and the whole tray, and stores the nodes in the
 * fields that the views work with. NumRegion calls the first two builders itself, one through its
 * pool and the other when it runs short of slots.
 */
#include "puzzle/game_const.h"
#include "screens/kit/kit.h"
#include "screens/play/board/cell_look.h"
#include "screens/play/tray/num_region.h"

namespace sumweave {

using namespace Kit;

namespace {

constexpr Edges kTrayOverhang{6, 2, 6, 22};
constexpr Color kFeltShadow = Color::Hex(0x06302B, 0.55f);

}  // namespace

NumItem& BuildNumItem(Node& parent) {
  Node& root = parent.AddChild("NumItem");
  auto& view = root.Add<NumItem>();
  view.m_TouchGraphic = &root.Add<TouchArea>();
  // Three nested nodes keep the scales apart: m_Content for the entrance, m_MoveRect for the lift
  // and the offset, m_ScaleRect for the tile's size.
  view.m_Content = &AddGroup(In(root, "m_Content").Fill());
  view.m_MoveRect = &AddGroup(In(*view.m_Content, "m_MoveRect").Fill());

  // Built at the default side; NumItem::SetData scales it to the side of the layout.
  Node& tile = AddGroup(In(*view.m_MoveRect, "m_ScaleRect").Size(GameConst::DefaultSide));
  view.m_ScaleRect = &tile;
  view.m_SelectedObj = &AddPicture(In(tile, "m_SelectedObj"), "board/lifted").GetNode();
  view.m_ShadowImageObj = &CellLook::AddShadow(tile, "m_ShadowImageObj", kFeltShadow).GetNode();
  CellLook::PaintFill(CellLook::AddFill(tile), CellLook::kFilled);
  CellLook::PaintOutline(CellLook::AddOutline(tile), CellLook::kFilled);
  view.m_ShowText = &CellLook::AddText(tile);
  view.m_ShowText->SetColor(GameConst::Text_WaitNum_Color);
  return view;
}

Node& BuildNumSlot(Node& parent) {
  // TrayLayout::Slot gives top left corners, hence the pivot.
  return AddPicture(In(parent, "Slot"), "board/slot").GetNode().SetPivot(Anchor::kTopLeft);
}

NumRegion& BuildNumRegion(Node& parent) {
  using namespace GameConst;
  Node& root = parent.AddChild("m_NumRegion").SetPivot(Anchor::kBottom);
  auto& view = root.Place(Anchor::kBottom, {}, {kBoardWidth, NumRegionHeight_2}).Add<NumRegion>();
  view.m_BGRect = &AddGroup(In(root, "m_BGRect").Top(0).Bottom(0).Width(kBoardWidth));
  AddBacking(*view.m_BGRect, "board/tray", kTrayOverhang);

  Node& inner = root.AddChild("m_NumContent");
  inner.Stretch({NumRegion_LeftRight, NumRegion_TopBottom, NumRegion_LeftRight, NumRegion_TopBottom});
  // The three groups fill the same rectangle, so a tile keeps its place when it changes parent.
  view.m_SlotParent = &AddGroup(In(inner, "m_SlotParent").Fill());
  view.m_NumParent = &AddGroup(In(inner, "m_NumParent").Fill());
  view.m_HighLayerParent = &AddGroup(In(inner, "m_HighLayerParent").Fill());
  return view;
}

}  // namespace sumweave
