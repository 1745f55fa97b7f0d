#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "puzzle/sample_cell_data.h"

namespace sumweave {

class Image;
class Label;

// A cell that is only for looking at, as in the worked equations of the rule panels.
class SampleCellItem : public Component {
 public:
  // `scale` takes the content from its design size, GameConst::DefaultSize, to `size`.
  void Show(const SampleCellData& cellData, int diviSignIndex, Vec2 size, float scale);
  void UpdateDiviSignUI(int diviSignIndex);
  void Hide();

  // Set by the template.
  Image* m_BGImage = nullptr;
  Image* m_OutlineImage = nullptr;
  Node* m_ScaleRect = nullptr;
  Label* m_ShowText = nullptr;

 private:
  SampleCellData m_Data;
};

// Adds a cell at the centre of `parent`, or at its turn if that is a row.
SampleCellItem& BuildSampleCellItem(Node& parent);

}  // namespace sumweave
