#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/tween.h"
#include "game/rank/rank_type.h"
#include "screens/home/common_ui_base.h"
#include "screens/kit/slot.h"

namespace sumweave {

class BadgeUI;
class ButtonTouchEffect;
class Image;
class Label;
struct RankUserData;
struct Sprite;

// A tap on a row's chest: the row and where its reward bubble should open.
using ClickBoxAction = std::function<void(const std::shared_ptr<RankUserData>& row, Vec2 worldPos)>;

// What every row of a board shows: who, how far, and the chest that the place wins.
class RankRowBase : public CommonUIBase {
 public:
  // The score before the last gain with `isHatUp`, on the hat board.
  void ShowRow(std::shared_ptr<RankUserData> userData, bool isHatUp);
  void UpdateScoreUI(bool isHatUp);
  void UpdateHatScore(int score);
  Vec2 GetBoxPos() const;
  Node* GetHatRect() const { return m_HatRect; }
  const std::shared_ptr<RankUserData>& UserData() const { return m_UserData; }
  void HideUI() override;

  ClickBoxAction m_ClickBoxAction;

  // Set by the template.
  Label* m_RankText = nullptr;
  Image* m_RankImage = nullptr;
  std::array<const Sprite*, 3> m_RankSprites{};
  Image* m_AvatarImage = nullptr;
  Label* m_NameText = nullptr;
  Node* m_MasterImage = nullptr;
  Node* m_DoctoralHatObj = nullptr;
  Node* m_HatRect = nullptr;
  Node* m_BadgeObj = nullptr;
  BadgeUI* m_BadgeUI = nullptr;
  Label* m_ScoreText = nullptr;
  Node* m_BoxObj = nullptr;
  ButtonTouchEffect* m_BoxBtn = nullptr;
  Node* m_CommonBoxObj = nullptr;
  Image* m_TopBoxImage = nullptr;
  std::array<const Sprite*, 3> m_TopBoxSprites{};
  Node* m_PreviewRect = nullptr;
  Node* m_WhoRow = nullptr;  // the name and the user's mark
  Vec2 m_WhoRoom;            // how wide they may grow beside the chest, and without it

 protected:
  void OnStart() override;
  // A medal for the first three places, else the number or `text`.
  void ShowRankText(int rank, const std::string& text);

  std::shared_ptr<RankUserData> m_UserData;
};

// A row of a board's list; on the rank-change panel it is also the row that rises.
class RankUserItem : public RankRowBase {
 public:
  void ShowUI(std::shared_ptr<RankUserData> userData, bool isHatUp);
  void ShowRankUI(int rank);

  // The rise: the row swells while it flies, counts its place down from LastRank to NowRank and squashes as
  // it lands, `waitTime + 2 * moveTime + downTime` after the start.
  void PlayUpAni(float waitTime, float moveTime, float downTime);
  void PlayRankUpAni(float waitTime, float duration);
  void StopUpAni();

  // Set by the template.
  Node* m_Content = nullptr;
  Image* m_BGImage = nullptr;
  std::array<const Sprite*, 2> m_BGSprites{};  // a rival's, the user's

 private:
  // Rank sounds closer together than this would blur into one.
  static constexpr float kUpSoundInterval = 0.06f;

  void PlayUpSound(int rank);

  int m_UpSoundRank = 0;
  bool m_CanUpSound = true;
  Sequence m_UpAni;
  Sequence m_RankAni;
  Sequence m_SoundGap;
};

// The user's row, pinned below a board's list. It pulses each time a reward lands on it.
class RankMasterItem : public RankRowBase {
 public:
  void ShowUI(std::shared_ptr<RankUserData> userData);
  void HideUI() override;

  std::function<void()> m_ToMasterAction;

  // Set by the template.
  ButtonTouchEffect* m_ToMasterBtn = nullptr;
  Node* m_UserContent = nullptr;
  Node* m_RewardParticleObj = nullptr;

 private:
  void OnStart() override;
  void PlayRewardAni();
  void StopRewardAni();

  Sequence m_RewardAni;
};

// The bubble that tells what a place of a season wins. A touch anywhere closes it; a tap on the chest whose
// bubble was open when that touch began leaves it closed.
class RankRewardPreviewUI : public CommonUIBase {
 public:
  void ShowUI(RankType rankType, int rank, Vec2 worldPos);
  void HideUI() override;

  // For the screen below to call on each frame in which a touch begins.
  void OnTouchBegan();
  // Opens the bubble for the row, or leaves it closed on a second tap.
  void OnClickBox(const std::shared_ptr<RankUserData>& row, Vec2 worldPos);

  // How far above the point it opens at the bubble's tail ends.
  static constexpr float kContentY = 68;

  // Set by the template.
  Node* m_Content = nullptr;
  Node* m_HintObj = nullptr;
  Label* m_HintNumText = nullptr;
  Node* m_CoinObj = nullptr;
  Label* m_CoinNumText = nullptr;

 private:
  // Past this anchored distance from the middle, a bubble leans inwards.
  static constexpr float kLeanStep = 330;
  static constexpr float kLean = 50;

  std::shared_ptr<RankUserData> m_PreviewRewardUser;
  std::shared_ptr<RankUserData> m_LastPreviewUser;
  Tween m_ShowAni;
};

// The cells of a board's list and its other rows, hidden, under `parent`.
Node& BuildRankUserItem(Node& parent, float width);
RankMasterItem& BuildRankMasterItem(const Kit::Slot& slot);
RankRewardPreviewUI& BuildRankRewardPreviewUI(Node& parent);

}  // namespace sumweave
