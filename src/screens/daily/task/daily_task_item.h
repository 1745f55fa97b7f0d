#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;
class Label;
struct DailyTaskConfig;
struct DailyTaskData;

// One task's row: what it asks for, and either a count or a check mark.
class DailyTaskItem : public Component {
 public:
  // `progressFunc` gives what follows this row's check mark.
  void Init(int index, std::function<Tween()> progressFunc);
  // Draws the task's snapshot; `isNew` draws it as open even if it was done by then.
  void ShowUI(const DailyTaskData& data, bool isNew);
  // Done, and drawn so from the start.
  bool IsShownDone() const { return m_IsNowDone && !m_HasDoneAni; }
  // The way from the snapshot to the present.
  Tween PlayProgressAni();

  // Set by the template.
  Node* m_LineObj = nullptr;
  Label* m_TitleText = nullptr;
  Label* m_ProgressText = nullptr;
  Image* m_DoneImage = nullptr;

 private:
  void UpdateUI();
  Tween PlayNumAni();
  Tween PlayCheckedAni();

  std::function<Tween()> m_ProgressFunc;
  const DailyTaskConfig* m_Config = nullptr;
  bool m_IsNowDone = false;
  int m_NowProgress = 0;
  int m_LastProgress = 0;
  bool m_HasProgressAni = false;
  bool m_HasDoneAni = false;
};

}  // namespace sumweave
