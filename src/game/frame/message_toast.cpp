#include "game/frame/message_toast.h"

#include "engine/ui/label.h"

namespace sumweave {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kHoldTime = 2;
constexpr Sorting kAboveEverything{SortingLayer::UpDialog, 100, false};

}  // namespace

void MessageToast::Show(const std::string& message, Action onComplete) {
  m_MessageText->SetText(message);
  Node& node = GetNode();
  node.SetAlpha(0).SetBlocksTouches(false).SetSorting(kAboveEverything).SetAsLastSibling();
  m_Ani.Restart(*this)
      .Append(TweenAlpha(node, 1, kFadeTime))
      .AppendInterval(kHoldTime)
      .Append(TweenAlpha(node, 0, kFadeTime))
      .OnComplete(std::move(onComplete));
}

}  // namespace sumweave
