#include "screens/play/bars/prop_region.h"

#include <fmt/format.h>

#include "common/frame_data.h"
#include "common/screen_adapter.h"
#include "engine/ui/label.h"
#include "game/economy/reward_config.h"
#include "game/frame/button_touch_effect.h"
#include "screens/play/bars/group_fade.h"
#include "screens/play/bars/prop_btn.h"

namespace sumweave {
namespace {

constexpr Vec3 kRest, kHop{0, 68.4f}, kBounce{0, 13.6f};
constexpr FrameData TipHintAni[] = {{0, kRest},  {11, kHop}, {20, kRest}, {26, kBounce}, {32, kRest},
                                    {45, kRest}, {56, kHop}, {65, kRest}, {71, kBounce}, {77, kRest}};
constexpr float kTipInterval = 2;

Vec2 Flat(Vec3 value) { return {value.x, value.y}; }

// Plays a track of offsets as it is timed and eased, with each value moved to the nearest whole pixel of the
// window. The face, icon, label and badge of the button each land on pixels by themselves: at any other
// offset they would round apart, and the face would change its height as it hops.
Sequence DOFramePathOnWholePixels(const FramePathData& track) {
  Node& node = *track.rect;
  const auto place = [&node](Vec2 offset) { node.SetAnchoredPosition(ScreenAdapter::ToWholePixels(offset)); };
  const std::vector<FrameData>& frames = track.dataList;
  Sequence sequence(node);
  sequence.AppendCallback([place, first = Flat(frames.front().value)] { place(first); });
  for (std::size_t i = 1; i < frames.size(); ++i) {
    const double seconds = (frames[i].frame - frames[i - 1].frame) / 60.0;
    // From the keyframe before, not from where the node is, which is rounded.
    sequence.Append(TweenValue(node, Flat(frames[i - 1].value), Flat(frames[i].value), seconds, place)
                        .SetEase(frames[i].ease));
  }
  return sequence;
}

}  // namespace

void PropRegion::Init(Callbacks callbacks) {
  m_SortBtn->AddListener(std::move(callbacks.sort));
  m_UndoBtn->AddListener(std::move(callbacks.undo));
  m_FreeCoinsBtn->AddListener(std::move(callbacks.freeCoins));
  m_HintBtn->AddListener(PropType::Hint, std::move(callbacks.checkHint), std::move(callbacks.hint));
  m_FreeCoinsText->SetText(fmt::format("×{}", CurrencyConfig::GetVideoToNum(CurrencyType::Coin)));
}

void PropRegion::UpdateGameMode(GameMode gameMode) { m_HintBtn->UpdateGameMode(gameMode); }

void PropRegion::SetData() {
  GetNode().SetActive(true).SetAlpha(1).SetInteractable(true);
  // The tray sorts itself after every move.
  m_SortBtn->GetNode().SetActive(false);
  StopTipHint();
}

void PropRegion::PlayTipHint() {
  StopTipHint();
  m_TipHintAni.Restart(*this)
      .Append(DOFramePathOnWholePixels({*m_HintRect, FramePathType::AnchorPos3D, TipHintAni}))
      .AppendInterval(kTipInterval)
      .SetLoops(Tween::kForever);
}

void PropRegion::StopTipHint() {
  m_TipHintAni.Kill();
  m_HintRect->SetAnchoredPosition({}).SetScale(1);
}

Tween PropRegion::PlayCompleteAni(float time) { return HideAfter(CutOutGroup(GetNode(), time)); }

Tween PropRegion::PlayOverAni(float time) { return HideAfter(FadeOutGroup(GetNode(), time)); }

Vec2 PropRegion::GetFreeCoinsBtnPos() const { return m_FreeCoinsBtn->GetNode().WorldPosition(); }

Tween PropRegion::HideAfter(const Tween& tween) {
  return Sequence(*this).Append(tween).OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace sumweave
