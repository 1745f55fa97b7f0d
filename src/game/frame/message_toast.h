#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;

// A short message that fades in above every popup, holds, and fades out. It never takes a touch.
class MessageToast : public Component {
 public:
  // Starting over drops the `onComplete` of an earlier message.
  void Show(const std::string& message, Action onComplete);

  // Set by the template.
  Label* m_MessageText = nullptr;

 private:
  Sequence m_Ani;
};

}  // namespace sumweave
