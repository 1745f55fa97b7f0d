/*
 * Runs the versus screen as one timeline, from the title through both cards to the winner's crown,
 * and then waits for a tap. Show resets every part, locks input and starts the timeline; its
 * completion asks for an ad, perhaps followed by a sale, and only the end of that chain unlocks
 * input. The tap then starts the fade out and calls the done action. Entrance and exit share
 * m_Ani, and m_IsDone lets one tap through per showing.
 */
#include "screens/battle/battle_result_ui.h"

#include "common/extension_method_motix.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/publishing/game_manager.h"
#include "game/publishing/placement.h"
#include "game/publishing/sale_manager.h"
#include "puzzle/game_const.h"
#include "screens/kit/theme.h"
#include "screens/play/rewards/success_title_ui.h"

namespace sumweave {
namespace {

constexpr Vec2 kMasterCrownPos{-117, 257};
constexpr Vec2 kEnemyCrownPos{-102, 271};
constexpr float kResultHideTime = 0.3f;
constexpr float kResultPartHideTime = Frames(10);

// Moments on the screen's timeline, counted from its start.
struct ResultTimes {
  float backdrop;
  float vs;
  float crown;
  float end;
};
// The steps keep the same spacing in both cases: the cards enter 23 frames after the backdrop
// starts and the crown follows 39 frames later. The end is where the winner's animation stops, 87
// + 41 = 128 for a win and 105 + 33 = 138 for a loss, so a change to PlayWinAni's length needs a
// change here.
constexpr ResultTimes kWinTimes{Frames(25), Frames(48), Frames(87), Frames(128)};
constexpr ResultTimes kLoseTimes{Frames(43), Frames(66), Frames(105), Frames(138)};

}  // namespace

void PlayerResultItem::Show(const BattlePlayer& player, bool isMaster, bool isWin) {
  m_IsMaster = isMaster;
  m_IsWin = isWin;
  GetNode().SetActive(true);
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(player.User->AvatarID));
  m_NameText->SetText(player.User->Name);
  // Colors holds two pairs, 0 and 1 for the user and 2 and 3 for the rival. Their opacities mirror
  // each other, 0.4 to 0.2 and 0.2 to 0.4.
  const int first = isMaster ? 0 : 2;
  m_NameBGGradient->SetGradient(Gradient{Colors[first], Colors[first + 1]});
  m_CrownRect->SetActive(isWin).SetAnchoredPosition(isMaster ? kMasterCrownPos : kEnemyCrownPos);
  m_Content->SetAnchoredPosition({});
  // Undoes what an earlier win left behind, since PlayWinAni ends with the avatar tilted and both
  // avatar and name at 1.2.
  m_AvatarRect->SetRotation(0).SetScale(0.95f).SetAlpha(0);
  m_NameRect->SetScale(1).SetAlpha(0);
  m_CrownRect->SetScale(1.7f).SetAlpha(0);
}

Tween PlayerResultItem::PlayShowAni() {
  // Join starts with the scale before it, so the avatar fades in while it grows to 1.1 over 14
  // frames; it is back at 1 by frame 21. The name overlaps that from frame 19 and ends the
  // animation at 32.
  return Sequence(*this)
      .Append(TweenScale(*m_AvatarRect, 1.1f, Frames(14)))
      .Join(TweenAlpha(*m_AvatarRect, 1, Frames(6)))
      .Append(TweenScale(*m_AvatarRect, 1, Frames(7)))
      .Insert(Frames(19), TweenAlpha(*m_NameRect, 1, Frames(13)));
}

// The sound and its moment follow the argument; the way the avatar turns follows the card.
Tween PlayerResultItem::PlayWinAni(bool isMaster) {
  // Three joined stages of the crown's landing: it drops from 1.7 to 0.95 in 10 frames, rebounds
  // to 1.03 in 8 and settles at 1 in 5. Hence b is a + 10 and c is b + 8; for the user that is 18,
  // 28 and 36, ending at 41.
  const float a = isMaster ? Frames(18) : Frames(10);
  const float b = isMaster ? Frames(28) : Frames(20);
  const float c = isMaster ? Frames(36) : Frames(28);
  return Sequence(*this)
      .Insert(0, TweenScale(*m_AvatarRect, 1.2f, Frames(16)))
      .Insert(0, TweenScale(*m_NameRect, 1.2f, Frames(16)))
      .Insert(Frames(1),
              ExtensionMethodMotix::DOLocalRotate(*m_AvatarRect, 0, m_IsMaster ? 4 : -4, Frames(15)))
      .InsertCallback(
          a, [isMaster] { AudioManager::Instance().PlayAudioEffect(isMaster ? "Wincrown" : "PKlose"); })
      .Insert(a, TweenAlpha(*m_CrownRect, 1, Frames(3)))
      .Insert(a, TweenScale(*m_CrownRect, 0.95f, Frames(10)))
      .Insert(b, TweenScale(*m_CrownRect, 1.03f, Frames(8)))
      .Insert(c, TweenScale(*m_CrownRect, 1, Frames(5)));
}

Tween PlayerResultItem::PlayHideAni(float time) {
  return Sequence(*this)
      .Insert(0, TweenAlpha(*m_AvatarRect, 0, time))
      .Insert(0, TweenAlpha(*m_NameRect, 0, time))
      .Insert(0, TweenAlpha(*m_CrownRect, 0, time));
}

void BattleResultUI::OnStart() {
  m_Btn->clicked.Connect(*this, [this] { OnClickBtn(); });
}

void BattleResultUI::Show(const BattlePlayer& masterPlayer, const BattlePlayer& enemyPlayer,
                          bool isMasterWin) {
  GetNode().SetActive(true).SetAlpha(1);
  // Has to be cleared on every showing, or the tap would be ignored from the second battle on.
  m_IsDone = false;
  m_SuccessTitleUI->OnStartResultAni(isMasterWin, m_TitleStartRect->WorldPosition());
  m_MasterItem->Show(masterPlayer, true, isMasterWin);
  m_EnemyItem->Show(enemyPlayer, false, !isMasterWin);
  // Input stays locked until DoCompleteAni, even though the tap label is already visible before
  // the crown lands.
  GetNode().SetBlocksTouches(true).SetInteractable(false);
  m_BGImage->GetNode().SetAlpha(0);
  m_VSImage->SetColor(GameConst::HideColor);
  m_VSImage->GetNode().SetScale(1.1f);
  m_TapText->SetColor(GameConst::HideColor);
  m_TapText->GetNode().SetScale(1.1f);

  const ResultTimes& times = isMasterWin ? kWinTimes : kLoseTimes;
  PlayerResultItem& winner = isMasterWin ? *m_MasterItem : *m_EnemyItem;
  // The cards' Show calls above must come first, as these tweens set no starting values. The empty
  // callback at times.end keeps the timeline at least that long, so completion can't come sooner.
  m_Ani.Restart(*this)
      .Insert(0, m_SuccessTitleUI->PlayBattleAni(isMasterWin))
      .Insert(times.backdrop, TweenAlpha(m_BGImage->GetNode(), 1, Frames(20)))
      .Insert(times.vs, PlayVSAni())
      .Insert(times.crown, winner.PlayWinAni(isMasterWin))
      .InsertCallback(times.end, [] {})
      .OnComplete([this] {
        // Every way out of this callback has to reach DoCompleteAni, or the screen would never
        // accept its tap.
        GameManager::ShowInterAd(Placement::Inter::GameSuccess,
                                 Guard([this](bool hasAds) { TryShowNoAds(hasAds); }));
      });
}

Tween BattleResultUI::PlayVSAni() {
  Node& vs = m_VSImage->GetNode();
  Node& tap = m_TapText->GetNode();
  // Both cards enter together, and the VS picture follows 5 frames later, dipping to 0.98 before
  // it settles at 1. The tap label ends the animation at frame 47.
  return Sequence(*this)
      .Insert(0, m_MasterItem->PlayShowAni())
      .Insert(0, m_EnemyItem->PlayShowAni())
      .Insert(Frames(5), TweenColor(*m_VSImage, Kit::kWhite, Frames(8)))
      .Insert(Frames(5), TweenScale(vs, 0.98f, Frames(11)))
      .Insert(Frames(16), TweenScale(vs, 1, Frames(7)))
      .Insert(Frames(27), TweenColor(*m_TapText, Kit::kWhite, Frames(7)))
      .Insert(Frames(27), TweenScale(tap, 0.95f, Frames(12)))
      .Insert(Frames(39), TweenScale(tap, 1, Frames(8)));
}

void BattleResultUI::TryShowNoAds(bool hasAds) {
  // Without an ad there is no sale to offer and input unlocks at once; otherwise it unlocks from
  // the sale's callback.
  if (!hasAds) return DoCompleteAni();
  SaleManager::Instance().TryPopNoAdSale(Guard([this] { DoCompleteAni(); }));
}

void BattleResultUI::DoCompleteAni() { GetNode().SetInteractable(true); }

// The page opens while this screen fades out above it, and only once: the screen still takes taps as it
// fades.
void BattleResultUI::OnClickBtn() {
  if (m_IsDone) return;
  m_IsDone = true;
  PlayHideAni();
  // May be empty when Init was given no action; the tap then just fades the screen out.
  if (m_DoneAction) m_DoneAction();
}

void BattleResultUI::PlayHideAni() {
  // The parts and the backdrop fade over separate times, and the node is switched off only when
  // the longest has finished. The title gets no fade here.
  m_Ani.Restart(*this)
      .Insert(0, TweenAlpha(m_BGImage->GetNode(), 0, kResultHideTime))
      .Insert(0, TweenOpacity(*m_VSImage, 0, kResultPartHideTime))
      .Insert(0, TweenOpacity(*m_TapText, 0, kResultPartHideTime))
      .Insert(0, m_MasterItem->PlayHideAni(kResultPartHideTime))
      .Insert(0, m_EnemyItem->PlayHideAni(kResultPartHideTime))
      .OnComplete([this] { GetNode().SetActive(false); });
}

}  // namespace sumweave
