/*
 * Shows a reward chest and builds its hop and its opening as sequences for the caller to play.
 * ShowUI stores the kind and the open flag, from which ShowBoxUI picks the sprite, and puts the
 * body at rest. The two animations move the body inside the widget, while placing, scaling and
 * PlayMoveAni act on the widget's own node, so they don't disturb each other. The open flag also
 * decides whether an animation has anything in it.
 */
#include "screens/play/rewards/box_ani.h"

#include "engine/ui/image.h"
#include "game/frame/audio_manager.h"

namespace sumweave {
namespace {

// The poses below are measured from another origin, in which the chest rests here.
constexpr Vec2 BoxAniDefaultPos{28.395f, 42.425f};
// Adding this turns a measured position into one in the widget: 37.56 - 28.395 = 9.165 across and
// -99 - 42.425 = -141.425 up.
constexpr Vec2 BoxDifferPos = BoxAni::BoxUIDefaultPos - BoxAniDefaultPos;

// Keeps the chest on its resting x and converts only the height. AtHeight(129) gives y = -12.425,
// which is 86.575 above rest.
constexpr Vec2 AtHeight(float y) { return BoxDifferPos + Vec2{BoxAniDefaultPos.x, y}; }

// A value, and the frames in which it is reached from the one before.
template <class T>
struct Step {
  T to;
  float frames;
};

struct Pose {
  Vec2 position;
  float degrees;
  Vec2 scale;
};

constexpr Step<Pose> kHop[]{{{BoxDifferPos + Vec2{18.9f, 35}, 0, {0.8f, 0.8f}}, 3},
                            {{AtHeight(117.77f), 4.836f, {1.0619f, 1.1548f}}, 10},
                            {{AtHeight(25), 0, {1, 0.925f}}, 9},
                            {{BoxAni::BoxUIDefaultPos, 0, {1, 1}}, 3}};

// The chest crouches and rattles, then leaps as its lid flies open.
constexpr float kRattleStart = Frames(5);
// The crouch in kOpenScales takes 10 + 22 = 32 frames, so the leap begins as it ends. The stretch
// that follows peaks at frame 36, which is kLidTime; a change to one of these tables has to be
// matched in the others.
constexpr float kLeapStart = Frames(32);
constexpr float kLidTime = Frames(36);
constexpr float kFadeStart = Frames(48);
constexpr float kBoxFadeTime = 0.3f;
constexpr Step<Vec2> kOpenScales[]{{{1, 0.85f}, 10},
                                   {{1, 0.8f}, 22},
                                   {{1.2711f, 1.3347f}, 4},
                                   {{1.1284f, 1.1818f}, 6},
                                   {{1.0693f, 1.0985f}, 6},
                                   {{1, 0.9375f}, 7},
                                   {{1, 1}, 3}};
constexpr Step<Vec2> kLeap[]{
    {AtHeight(129), 4}, {AtHeight(137), 6}, {AtHeight(67.18f), 6}, {BoxAni::BoxUIDefaultPos, 6}};
constexpr Step<float> kRattle[]{{1, 4}, {-1, 5}, {1.5f, 4},   {-1.5f, 5},
                                {3, 4}, {-3, 5}, {3.424f, 4}, {0, 12}};

template <class T, size_t N>
Tween Track(Node& node, const Step<T> (&steps)[N], Tween (*tween)(Node&, T, double)) {
  // Steps run back to back from wherever the node is when the track starts, so a track has no
  // start value of its own.
  Sequence track(node);
  for (const Step<T>& step : steps) track.Append(tween(node, step.to, Frames(step.frames)));
  return track;
}

}  // namespace

void BoxAni::ShowUI(int boxIndex, bool isOpen, Vec2 anchoredPos, float scale) {
  m_BoxIndex = boxIndex;
  m_IsOpen = isOpen;
  GetNode().SetActive(true).SetAnchoredPosition(anchoredPos).SetScale(scale);
  ShowBoxUI();
  SetDefaultState();
}

void BoxAni::ShowUIAtWorld(int boxIndex, bool isOpen, Vec2 worldPos, float scale) {
  ShowUI(boxIndex, isOpen, {}, scale);
  GetNode().SetWorldPosition(worldPos);
}

void BoxAni::HideUI() { GetNode().SetActive(false); }

void BoxAni::ShowBoxUI() {
  // Sprites come in pairs, closed then open: kind 1 open is 1 * 2 + 1 = 3. An index outside the
  // list falls back to sprite 0.
  const int index = m_BoxIndex * 2 + (m_IsOpen ? 1 : 0);
  m_BoxImage->SetSprite(m_BoxSprites[index >= 0 && index < std::ssize(m_BoxSprites) ? index : 0])
      .SetColor({});
}

void BoxAni::SetDefaultState() { m_BoxRect->SetAnchoredPosition(BoxUIDefaultPos).SetRotation(0).SetScale(1); }

Tween BoxAni::PlayMoveAni(float moveTime) { return TweenAnchoredPosition(GetNode(), {}, moveTime); }

Tween BoxAni::PlayProgressAni() {
  Sequence hop(*this);
  // The flag is read when the sequence is built, not when it plays. An open chest gets an empty
  // sequence.
  if (m_IsOpen) return hop;
  hop.AppendCallback([this] {
    AudioManager::Instance().PlayAudioEffect("box_shake");
    SetDefaultState();
  });
  for (const auto& [pose, frames] : kHop) {
    // Append queues the move after the previous pose, and the two joins run alongside it, so a
    // pose is reached as a whole. The four poses take 3 + 10 + 9 + 3 = 25 frames.
    hop.Append(TweenAnchoredPosition(*m_BoxRect, pose.position, Frames(frames)))
        .Join(TweenRotation(*m_BoxRect, pose.degrees, Frames(frames)))
        .Join(TweenScale(*m_BoxRect, pose.scale, Frames(frames)));
  }
  return hop;
}

Tween BoxAni::PlayOpenAni(bool hasHide, Action openAction) {
  Sequence opening(*this);
  // The chest counts as open from this call on, though its picture stays closed until kLidTime. A
  // second call therefore gets an empty sequence, and its `openAction` is dropped without being
  // run.
  if (std::exchange(m_IsOpen, true)) return opening;
  opening.AppendCallback([this] { SetDefaultState(); })
      .Insert(0, Track(*m_BoxRect, kOpenScales, TweenScale))
      .Insert(kRattleStart, Track(*m_BoxRect, kRattle, TweenRotation))
      .Insert(kLeapStart, Track(*m_BoxRect, kLeap, TweenAnchoredPosition))
      .InsertCallback(kLidTime, [this, openAction = std::move(openAction)] {
        AudioManager::Instance().PlayAudioEffect("treasure_open");
        ShowBoxUI();
        Call(openAction);
      });
  // Starts 12 frames after the lid, because ShowBoxUI resets the picture's colour at kLidTime.
  if (hasHide) opening.Insert(kFadeStart, TweenOpacity(*m_BoxImage, 0, kBoxFadeTime));
  return opening;
}

}  // namespace sumweave
