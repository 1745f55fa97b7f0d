/*
 * Draws a win streak in two views: a cell of the step row, which changes between a locked and an
 * unlocked picture, and the streak's length in sprite digits between wings. Both can be set at
 * once or animated, and both animations end in the look that the direct setters give. The build
 * functions at the end wire up the nodes and sprites that the methods rely on, so they come before
 * any other call.
 */
#include "screens/battle/win_streak_item.h"

#include <fmt/format.h>

#include "common/frame_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/battle/win_streak_config.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kWingX = 168;
constexpr float kFoldedLeftX = -26.5f;
constexpr float kFoldedRightX = 26.1f;
// The frame at which the level-up pulse has its 1.5 key. The number is swapped then, so the two
// change together.
constexpr float kDigitPeak = Frames(13);
// Keys of a group's alpha.
constexpr Color kClear{1, 1, 1, 0};
constexpr Color kOpaque{1, 1, 1, 1};
constexpr Color kStepInk = Color::Hex(0x514034);

}  // namespace

void WinStreakItem::SetData(int index, bool isUnlocked) {
  m_Index = index;
  m_Config = &WinStreakConfig::GetConfig(index);
  GetNode().SetActive(true).SetScale(1);
  m_ValueText->SetText(fmt::format("+{}", m_Config->Score));
  // The locked sprite's native size becomes the size of the unlocked picture and of the cell, so
  // the fill covers the locked picture exactly.
  m_LockedImage->SetSprite(GetSprite(false)).SetNativeSize();
  m_UnlockedImage->SetSprite(GetSprite(true));
  const Vec2 size = m_LockedImage->GetNode().Size();
  m_UnlockedImage->GetNode().SetSize(size);
  GetNode().SetSize(size);
  UpdateState(isUnlocked);
}

// Reads m_Index, so SetData stores the index before it asks for a sprite. The arrays hold first,
// last, middle, in that order.
const Sprite* WinStreakItem::GetSprite(bool isUnlocked) const {
  const auto& sprites = isUnlocked ? m_BGSprites1 : m_BGSprites;
  if (m_Index == 0) return sprites[0];
  return m_Index == WinStreakConfig::GetMaxIndex() ? sprites[1] : sprites[2];
}

void WinStreakItem::UpdateState(bool isUnlocked) {
  m_LockedImage->GetNode().SetActive(!isUnlocked);
  m_UnlockedImage->GetNode().SetActive(isUnlocked);
  // PlayStateAni(false) leaves the fill at 0; without this reset a cell unlocked later would show
  // no picture.
  m_UnlockedImage->SetFillAmount(1);
  m_ValueText->SetColor(isUnlocked ? kWhite : kStepInk);
}

// Both pictures are on while the upper one fills or empties from the left, and the one no longer
// seen is hidden at the end. The text changes colour halfway: with a time of 0.4, at 0.2.
Tween WinStreakItem::PlayStateAni(bool isUnlocked, float time) {
  return Sequence(*this)
      .AppendCallback([this, isUnlocked] {
        m_LockedImage->GetNode().SetActive(true);
        m_UnlockedImage->GetNode().SetActive(true);
        m_UnlockedImage->SetFillAmount(isUnlocked ? 0 : 1);
      })
      .Append(TweenFillAmount(*m_UnlockedImage, isUnlocked ? 1 : 0, time))
      .InsertCallback(time / 2, [this, isUnlocked] { m_ValueText->SetColor(isUnlocked ? kWhite : kStepInk); })
      .AppendCallback(
          [this, isUnlocked] { (isUnlocked ? m_LockedImage : m_UnlockedImage)->GetNode().SetActive(false); });
}

void WinStreakLevelUI::InitUI() {
  // Stopped first, or a running animation could write over the resting values set below.
  m_Ani.Kill();
  m_LeftRect->SetAnchoredPosition({-kWingX, 0}).SetScale(1);
  m_RightRect->SetAnchoredPosition({kWingX, 0}).SetScale(1);
  m_AniRect->SetScale(1);
  m_TextRect->SetScale(1).SetAlpha(1);
  m_LeftRightCG->SetAlpha(1);
}

void WinStreakLevelUI::Show(int level) {
  m_Level = level;
  GetNode().SetActive(level > 0);
  // Also run for level 0, so that a running animation ends with the view hidden.
  InitUI();
  if (level > 0) ShowNum(level);
}

// The digits are placed from the last, each before the ones already there.
void WinStreakLevelUI::ShowNum(int num) {
  // Clears digits left from a longer number: 3 after 12 needs one image, not two.
  for (Image* digit : m_NumList) digit->GetNode().SetActive(false);
  size_t used = 0;
  // Takes 120 as 0, 2, 1 and moves each digit to the front of the row, so it reads 120. Images are
  // kept in m_NumList for reuse, and new ones are added when a number is longer than any before.
  for (; num > 0; num /= 10, ++used) {
    if (used == m_NumList.size()) m_NumList.push_back(&AddPicture(In(*m_NumParent, "Digit")));
    Image& digit = *m_NumList[used];
    digit.SetSprite(m_NumSprites[num % 10]).SetNativeSize();
    digit.GetNode().SetActive(true).SetAsFirstSibling();
  }
}

// Pulses the digits if a streak is already on view, and otherwise opens the whole view, wings and
// all. The test reads the old m_Level, so it must come before the new one is stored.
Sequence WinStreakLevelUI::PlayLevelUpAni(int level) {
  using namespace ExtensionMethodMotix;
  const bool wasShowing = GetNode().IsActiveSelf() && m_Level > 0;
  m_Level = level;
  if (!wasShowing) {
    GetNode().SetActive(true);
    InitUI();
  }
  m_Ani.Restart(*this);
  if (wasShowing) {
    m_Ani
        .Append(DOFramePath({*m_AniRect,
                             FramePathType::LocalScale,
                             {{0, Vec3{1, 1, 1}},
                              {13, Vec3{1.5f, 1.5f, 1}},
                              {20, Vec3{1.55f, 1.55f, 1}},
                              {29, Vec3{0.93f, 0.93f, 1}},
                              {33, Vec3{1, 1, 1}}}}))
        .InsertCallback(kDigitPeak, [this, level] { ShowNum(level); });
    return m_Ani;
  }
  ShowNum(level);
  // The opening starts folded and clear. The wings' alpha has no key before frame 7, so its
  // starting value is set here. The wings then swing out past their place and settle at kWingX,
  // where InitUI also puts them.
  m_LeftRect->SetAnchoredPosition({kFoldedLeftX, 0});
  m_RightRect->SetAnchoredPosition({kFoldedRightX, 0});
  m_TextRect->SetAlpha(0);
  m_LeftRightCG->SetAlpha(0);
  FrameGroupData show;
  show.Add({*m_LeftRect,
            FramePathType::AnchorPos3D,
            {{0, Vec3{kFoldedLeftX, 0, 0}},
             {2, Vec3{-158.6f, 0, 0}},
             {10, Vec3{-226.1f, 0, 0}},
             {23, Vec3{-kWingX, 0, 0}}}});
  show.Add({*m_RightRect,
            FramePathType::AnchorPos3D,
            {{0, Vec3{kFoldedRightX, 0, 0}},
             {2, Vec3{161.5f, 0, 0}},
             {10, Vec3{223.1f, 0, 0}},
             {23, Vec3{kWingX, 0, 0}}}});
  for (Node* wing : {m_LeftRect, m_RightRect}) {
    show.Add({*wing,
              FramePathType::LocalScale,
              {{0, Vec3{1, 1, 1}}, {10, Vec3{1.1f, 1.1f, 1}}, {25, Vec3{1, 1, 1}}}});
  }
  show.Add({*m_LeftRightCG, FramePathType::CGAlpha, {{7, kClear}, {18, kOpaque}}});
  show.Add({*m_TextRect,
            FramePathType::LocalScale,
            {{0, Vec3{1, 1, 1}}, {10, Vec3{1.3f, 1.3f, 1}}, {18, Vec3{1, 1, 1}}}});
  show.Add({*m_TextRect, FramePathType::CGAlpha, {{0, kClear}, {10, kOpaque}}});
  m_Ani.Append(DOFrameGroup(show));
  return m_Ani;
}

WinStreakItem& BuildWinStreakItem(Node& parent) {
  Node& root = AddGroup(In(parent, "WinStreakItem").Size(150, 90));
  auto& item = root.Add<WinStreakItem>();
  item.m_LockedImage = &AddPicture(In(root, "m_LockedImage"));
  // Added after the locked picture so that it lies over it, as the fill animation needs.
  item.m_UnlockedImage = &AddPicture(In(root, "m_UnlockedImage"));
  item.m_UnlockedImage->SetFillOrigin(FillOrigin::Left);
  item.m_BGSprites = {FindSprite("streak/first_off"), FindSprite("streak/last_off"),
                      FindSprite("streak/middle_off")};
  item.m_BGSprites1 = {FindSprite("streak/first_on"), FindSprite("streak/last_on"),
                       FindSprite("streak/middle_on")};
  item.m_ValueText = &AddText(In(root, "m_ValueText").Fill(), kNumber.Sized(40));
  return item;
}

WinStreakLevelUI& BuildWinStreakLevelUI(Node& parent) {
  Node& root = AddGroup(In(parent, "m_WSLevelUI").Size(460, 150));
  auto& view = root.Add<WinStreakLevelUI>();
  view.m_LeftRightCG = &AddGroup(In(root, "m_LeftRightCG"));
  view.m_LeftRect =
      &AddPicture(In(*view.m_LeftRightCG, "m_LeftRect").Size(130), "streak/wing_left").GetNode();
  view.m_RightRect =
      &AddPicture(In(*view.m_LeftRightCG, "m_RightRect").Size(130), "streak/wing_right").GetNode();
  view.m_TextRect = &AddGroup(In(root, "m_TextRect"));
  // The pulse scales this inner node and the opening scales m_TextRect around it, so the two never
  // write to the same scale.
  view.m_AniRect = &AddGroup(In(*view.m_TextRect, "m_AniRect"));
  view.m_NumParent = &AddRow(In(*view.m_AniRect, "m_NumParent"), -6);
  for (int digit = 0; digit < 10; ++digit)
    view.m_NumSprites[digit] = FindSprite(fmt::format("streak/digit_{}", digit));
  return view;
}

}  // namespace sumweave
