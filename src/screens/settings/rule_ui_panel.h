#pragma once

#include <array>

#include "game/frame/ui_base.h"
#include "puzzle/sample_cell_data.h"

namespace sumweave {

class ButtonTouchEffect;
class SampleCellItem;

// How to play: three worked equations. Parameters, in the tutorial: the action that OK runs.
class RuleUIPanel : public UIBase {
 public:
  static constexpr float kCellScale = 0.84f;
  using Row = std::array<SampleCellItem*, std::tuple_size_v<SampleRow>>;

  ButtonTouchEffect* m_OKBtn = nullptr;
  std::array<Row, 3> m_RuleCells{};

 private:
  void OnCreate() override;
  void OnShow(const BoxedList& param) override;
  void OnClickOKBtn();

  Action m_DoneAction;
};

}  // namespace sumweave
