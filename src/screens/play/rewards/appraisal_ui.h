#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;

// The banner that tells which share of players a result beats.
class AppraisalUI : public Component {
 public:
  // `str` is the share. The banner calls `doneAction` when it has faded, unless it is hidden before.
  void Show(const std::string& str, Action doneAction);
  void Hide();

  // Set by the template.
  Node* m_Content = nullptr;
  Node* m_BGCG = nullptr;
  Node* m_TextRect = nullptr;
  Label* m_Text1 = nullptr;  // before the share
  Label* m_Text2 = nullptr;
  Label* m_Text3 = nullptr;  // after it

 private:
  void ShowTexts(const std::string& share);
  void TakeStartState();

  Sequence m_Ani;
};

// Adds the banner, hidden, centred at `position` from the centre of `parent`. It is 200 high.
AppraisalUI& BuildAppraisalUI(Node& parent, Vec2 position);

}  // namespace sumweave
