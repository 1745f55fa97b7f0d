#pragma once

#include "common/enum_util.h"
#include "common/templates.h"
#include "engine/ui/label.h"
#include "game/frame/ui_manager.h"

namespace sumweave {

// A popup without a look, which keeps the parameters that it was last shown with.
class BarePopup : public UIBase {
 public:
  BoxedList param;

 private:
  void OnShow(const BoxedList& shownWith) override { param = shownWith; }
};

// Lets tests below the screens open any popup and show toasts. Call it after each launch, before UIManager's
// first use.
inline void RegisterBareTemplates() {
  const auto popup = [](Node& root) { root.Add<BarePopup>(); };
  for (const Dialog dialog : EnumMembers<Dialog>()) Templates::Register(UIPath::GetPath(dialog), popup);
  for (const Panel panel : EnumMembers<Panel>()) Templates::Register(UIPath::GetPath(panel), popup);
  Templates::Register(UIManager::ToastPath,
                      [](Node& root) { root.Add<MessageToast>().m_MessageText = &root.Add<Label>(); });
}

// The toasts that are up, oldest first.
inline std::vector<std::string> ShownToasts() {
  std::vector<std::string> texts;
  for (const Node* node : UIManager::Instance().GetNode().Children()) {
    const auto* toast = node->Get<MessageToast>();
    if (toast && node->IsActiveSelf()) texts.push_back(toast->m_MessageText->Text());
  }
  return texts;
}

}  // namespace sumweave
