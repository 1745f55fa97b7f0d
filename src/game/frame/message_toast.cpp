/*
 * Plays one restartable sequence per message, 0.3 + 2 + 0.3 = 2.6 seconds long, with `onComplete`
 * at its end.
 */
#include "game/frame/message_toast.h"

#include "engine/ui/label.h"

namespace sumweave {
namespace {

constexpr float kToastFadeTime = 0.3f;
constexpr float kToastHoldTime = 2;
constexpr Sorting kAboveEverything{SortingLayer::UpDialog, 100, false};

}  // namespace

void MessageToast::Show(const std::string& message, Action onComplete) {
  m_MessageText->SetText(message);
  Node& node = GetNode();
  // Alpha starts from 0 again because an earlier message may have been cut off while visible.
  node.SetAlpha(0).SetBlocksTouches(false).SetSorting(kAboveEverything).SetAsLastSibling();
  m_Ani.Restart(*this)
      .Append(TweenAlpha(node, 1, kToastFadeTime))
      .AppendInterval(kToastHoldTime)
      .Append(TweenAlpha(node, 0, kToastFadeTime))
      .OnComplete(std::move(onComplete));
}

}  // namespace sumweave
