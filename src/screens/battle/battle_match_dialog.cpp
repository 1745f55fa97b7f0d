/*
 * Plays the search for a rival as one long chain of animations and enters the battle level while a
 * cover hides the screen. OnShow fetches both players and fills the two cards, PlayEnterAni brings
 * the parts in, and its completion starts PlayCDAni, which waits, reveals the rival, raises the
 * cover, loads the level and closes. The main chain lives in m_MatchAni and the pulsing VS sign in
 * m_LoopVSAni; both must be killed before the dialog goes. A countdown runs beside the search and
 * closes the dialog if it reaches zero. PlayBattleForTicket is the paid way in.
 */
#include "screens/battle/battle_match_dialog.h"

#include <algorithm>

#include "common/event_manager.h"
#include "common/extension_method.h"
#include "common/forward_timer.h"
#include "engine/core/engine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/consumable_manager.h"
#include "game/economy/player_module.h"
#include "game/frame/asset_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"
#include "game/rank/player_manager.h"
#include "screens/battle/badge_ui.h"

namespace sumweave {
namespace {

constexpr float kSmallBadgeScale = 0.3f;
constexpr float kLargeBadgeScale = 0.28f;
constexpr int kFirstLargeBadge = 18;
constexpr float kBadgeGap = 28;
constexpr float kMinSearchTime = 2;
constexpr float kMaxSearchTime = 5;
// The rival's card animation ends at frame 30, which leaves 40 frames to look at it before the
// cover rises.
constexpr float kRevealTime = Frames(70);
constexpr float kCoverFadeIn = 0.5f;
constexpr float kCoverHold = 0.5f;
constexpr float kCoverFadeOut = 0.3f;

}  // namespace

void PlayerMatchItem::SetData(const BattlePlayer& player, bool isMaster) {
  m_Player = player;
  m_IsMaster = isMaster;
  GetNode().SetActive(true);
  m_NameCG->SetAlpha(1);
  const float side = isMaster ? -1 : 1;
  m_AvatarContent->SetAnchoredPosition({side * AvatarPosX, 0}).SetScale(1);
  m_BadgeRect->SetAnchoredPosition({side * BadgePosX, BadgePosY});
  m_NameImage->SetSprite(m_NameSprites[isMaster ? 0 : 1]);
  const Vec2 edge = isMaster ? Anchor::kLeft : Anchor::kRight;
  m_NameParent->SetAnchors(edge, edge).SetPivot(edge).SetAnchoredPosition({});
  // The name stands above the level, both flush with the badge's side.
  for (Label* text : {m_NameText, m_LevelText}) {
    Node& node = text->GetNode();
    // The height is read before the anchors change and written back, so the template's vertical
    // offsets for name and level survive while x snaps to the edge.
    const float y = node.AnchoredPosition().y;
    node.SetAnchors({edge.x, 0.5f}, {edge.x, 0.5f}).SetPivot(edge).SetAnchoredPosition({0, y});
    text->SetAlignment(edge);
  }
  if (isMaster) {
    m_NameContent->SetAnchoredPosition({NameContentPosX, NameContentPosY}).SetScale(1);
    return UpdateShow();
  }
  // This is the start pose of PlayShowAni, which slides the plate in from -431.5, so the two must
  // change together.
  m_NameContent->SetAnchoredPosition({-431.5f, -NameContentPosY}).SetScale(0);
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(0));
  m_NameText->SetText("");
  m_LevelText->SetText("");
  m_BadgeUI->Hide();
}

// The name sits beside the badge, further out for a wide badge.
void PlayerMatchItem::UpdateShow() {
  m_AvatarImage->SetSprite(AssetManager::Instance().GetAvatarSprite(m_Player.User->AvatarID));
  m_NameText->SetText(m_Player.User->Name);
  m_LevelText->SetText(Translate("k_level_short", m_Player.Level));
  const float scale = m_Player.BadgeID >= kFirstLargeBadge ? kLargeBadgeScale : kSmallBadgeScale;
  m_BadgeUI->Show(m_Player.Level, m_Player.BadgeID, {}, scale, false, true);
  const float width = m_BadgeUI->GetNode().Width();
  // Half widths from 49.25 to 81.5 map to 0 to 1, and the gap shrinks by up to 10 across that
  // range. A badge 98.5 wide puts the name at 49.25 + 28 = 77.25, one 163 wide at 81.5 + 28 - 10 =
  // 99.5.
  const float closeness = std::clamp((width / 2 - 49.25f) / 32.25f, 0.0f, 1.0f);
  const float x = width / 2 + kBadgeGap - 10 * closeness;
  m_NameParent->SetAnchoredPosition({m_IsMaster ? x : -x, 0});
}

// Fills in the real player first, so the avatar that pops up is already the rival's. The plate
// then slides from -431.5 to -161.5 and settles at -131.5. These x values are negative and fit the
// rival's side alone. The tween runs on the item's own m_Ani, so a caller that wants to wait for
// it has to add its own interval.
Tween PlayerMatchItem::PlayShowAni() {
  UpdateShow();
  return m_Ani.Restart(*this)
      .Append(TweenScale(*m_AvatarContent, 1.1503f, Frames(7)))
      .Append(TweenScale(*m_AvatarContent, 1, Frames(12)))
      .Insert(Frames(14), TweenAnchoredX(*m_NameContent, -161.5f, Frames(5)))
      .Insert(Frames(14), TweenScale(*m_NameContent, 0.9f, Frames(5)))
      .Insert(Frames(21), TweenAnchoredX(*m_NameContent, -NameContentPosX, Frames(9)))
      .Insert(Frames(21), TweenScale(*m_NameContent, 1, Frames(9)));
}

Tween PlayerMatchItem::PlayHideAni(float time) {
  // Alpha is set when the tween is built, not when it starts to play. The fade covers the name
  // group and leaves the avatar alone.
  m_NameCG->SetAlpha(1);
  return TweenAlpha(*m_NameCG, 0, time);
}

Vec2 PlayerMatchItem::GetAvatarPos() const { return m_AvatarImage->GetNode().WorldPosition(); }

void BattleMatchDialog::OnShow(const BoxedList& param) {
  m_From = param.Get<int>(0).value_or(EnterCode::kBattleFromTab);
  SceneController::Instance().SetInBattleMatch(true);
  // PlayCDAni ends with the match hidden and the cover in use, so both are put back before another
  // run.
  m_MatchObj->SetActive(true);
  m_EnterAniRect->SetActive(false);
  const BattlePair players = PlayerManager::Instance().GetBattlePlayer();
  m_MasterPlayer = players.masterPlayer;
  m_EnemyPlayer = players.enemyPlayer;
  m_MasterMatchItem->SetData(m_MasterPlayer, true);
  m_EnemyMatchItem->SetData(m_EnemyPlayer, false);
  // A timer left from an earlier show would keep calling UpdateCDText, so it goes before a new one
  // is made. The new timer is started in PlayCDAni; until then the text stays at 30s.
  KillTimer();
  m_Timer = &ExtensionMethod::CreateForwardTimer(GetNode());
  m_Timer->SetTimer(nullptr, [this](int time) { UpdateCDText(time); });
  UpdateCDText(0);
  PlayEnterAni();
}

// However the dialog went, no match is in progress once it has closed.
void BattleMatchDialog::OnCloseOver() { SceneController::Instance().SetInBattleMatch(false); }

void BattleMatchDialog::UpdateCDText(int time) {
  // At time 12 the text reads 18s. At 30 nothing remains and the dialog closes without entering a
  // level.
  const int remain = CDTime - time;
  if (remain <= 0) return CloseUI();
  m_MatchCDText->SetText(fmt::format("{}s", remain));
}

void BattleMatchDialog::PlayEnterAni() {
  m_DialogBackground->GetNode().SetAlpha(0);
  // The parts are all inserted at 0 and run side by side, with their delays inside each DO method.
  // Building a part also sets its start pose, so nothing shows its final place first. The cards
  // finish last, at frame 65, and the search starts after that.
  InitMatchAni(true)
      .Insert(0, TweenAlpha(m_DialogBackground->GetNode(), 1, 0.2f))
      .Insert(0, DOMatchAni())
      .Insert(0, DOEnvelopeAni())
      .Insert(0, DOPaperShadowAni())
      .Insert(0, DOPaperAni())
      .Insert(0, DOVSInAni())
      .Insert(0, DOPlayInAni())
      .OnComplete([this] { PlayCDAni(); });
}

Tween BattleMatchDialog::DOMatchAni() {
  Node& panel = *m_MatchRect;
  panel.SetAlpha(0).SetAnchoredPosition({0, 185}).SetScale(0.6f);
  return Sequence(*this)
      .Insert(0, TweenScale(panel, 0.73798f, Frames(13)))
      .Insert(0, TweenAnchoredY(panel, 170.7f, Frames(10)))
      .Insert(0, TweenAlpha(panel, 1, Frames(5)))
      .Insert(Frames(13), TweenScale(panel, 1, Frames(7)))
      .Insert(Frames(10), TweenAnchoredY(panel, 148.7f, Frames(10)));
}

Tween BattleMatchDialog::DOEnvelopeAni() {
  m_EnvelopeRect->SetAnchoredPosition({0, -237});
  m_FrontEnvelopeRect->SetAnchoredPosition({0, -237}).SetActive(true);
  Sequence ani(*this);
  // Back and front move as one, with the paper between them in the template, so the paper seems to
  // come out of the envelope. The front is hidden at frame 15, just as the paper reaches the top
  // of its rise and starts down.
  for (Node* part : {m_EnvelopeRect, m_FrontEnvelopeRect}) {
    ani.Insert(Frames(4), TweenAnchoredY(*part, -322.54f, Frames(9)))
        .Insert(Frames(13), TweenAnchoredY(*part, -216, Frames(7)));
  }
  return ani.InsertCallback(Frames(15), [this] { m_FrontEnvelopeRect->SetActive(false); });
}

Tween BattleMatchDialog::DOPaperShadowAni() {
  m_PaperShadowImage->SetColor(Color::Hex(0x000000, 0));
  return Sequence(*this)
      .Insert(Frames(11), TweenOpacity(*m_PaperShadowImage, 0.55686f, Frames(6)))
      .Insert(Frames(17), TweenOpacity(*m_PaperShadowImage, 0.73333f, Frames(21)))
      .Insert(Frames(38), TweenOpacity(*m_PaperShadowImage, 0, Frames(9)));
}

// The paper leaves the envelope, grows tall and settles where the cards stand.
Tween BattleMatchDialog::DOPaperAni() {
  // The template pivots the paper at its foot. With the foot at -575 and a height of 1162, its
  // middle ends up 6 above the anchor point.
  Node& paper = *m_PaperRect;
  paper.SetAlpha(0.09f).SetAnchoredPosition({0, -633.8f}).SetSize({840.6f, 536.8f}).SetScale(1);
  m_PaperShadowImage1->SetColor(Color::Hex(0x000000, 0.67059f));
  m_PaperShadowImage1->GetNode().SetActive(true);
  m_PaperShadowRect2->SetActive(true).SetAnchoredPosition({0, 270}).SetScale({1, -1});
  return Sequence(*this)
      .Insert(Frames(3), TweenAlpha(paper, 1, Frames(3)))
      .Insert(0, TweenAnchoredY(paper, -413, Frames(7)))
      .Insert(Frames(7), TweenAnchoredY(paper, -252, Frames(8)))
      .Insert(Frames(15), TweenAnchoredY(paper, -526, Frames(10)))
      .Insert(Frames(25), TweenAnchoredY(paper, -575, Frames(26)))
      .Insert(Frames(19), TweenScale(paper, 1.17f, Frames(8)))
      .Insert(Frames(27), TweenScale(paper, 1.2f, Frames(10)))
      .Insert(Frames(37), TweenScale(paper, 1, Frames(9)))
      .Insert(Frames(19), TweenSizeDelta(paper, {840.6f, 1162}, Frames(8)))
      .Insert(Frames(11), TweenOpacity(*m_PaperShadowImage1, 0, Frames(8)))
      .InsertCallback(Frames(19), [this] { m_PaperShadowImage1->GetNode().SetActive(false); })
      .Insert(Frames(11), TweenAnchoredY(*m_PaperShadowRect2, 578, Frames(16)))
      .Insert(Frames(11), TweenScale(*m_PaperShadowRect2, 1, Frames(16)))
      .InsertCallback(Frames(27), [this] { m_PaperShadowRect2->SetActive(false); });
}

Tween BattleMatchDialog::DOVSInAni() {
  // The sign swells to 3.4 and slams down to 1 at frame 46, which is also when the cards, visible
  // from frame 38, complete their first growth.
  Node& vs = *m_VSRect;
  vs.SetAlpha(0).SetAnchoredPosition({0, 40}).SetScale(0.4f);
  m_VSShadowRect->SetAnchoredPosition({-21.5f, 20.3f}).SetAlpha(0);
  return Sequence(*this)
      .Insert(Frames(17), TweenAlpha(vs, 1, Frames(7)))
      .Insert(Frames(17), TweenScale(vs, 3, Frames(7)))
      .Insert(Frames(24), TweenScale(vs, 3.4f, Frames(12)))
      .Insert(Frames(36), TweenScale(vs, 1, Frames(10)))
      .Insert(Frames(36), TweenAnchoredY(vs, -60.1f, Frames(10)))
      .Insert(Frames(21), TweenAnchoredPosition(*m_VSShadowRect, {-16, -33}, Frames(8)))
      .Insert(Frames(29), TweenAnchoredPosition(*m_VSShadowRect, {-21.5f, -20.3f}, Frames(15)))
      .Insert(Frames(21), TweenAlpha(*m_VSShadowRect, 0.4f, Frames(4)))
      .Insert(Frames(37), TweenAlpha(*m_VSShadowRect, 0, Frames(7)));
}

Tween BattleMatchDialog::DOPlayInAni() {
  Node& cards = *m_PlayerContent;
  cards.SetAlpha(0).SetScale(0.6555f);
  m_PlayerShadowCG->SetAlpha(1);
  return Sequence(*this)
      .Insert(Frames(38), TweenScale(cards, 1.2f, Frames(8)))
      .Insert(Frames(38), TweenAlpha(cards, 1, Frames(2)))
      .Insert(Frames(46), TweenScale(cards, 1.2921f, Frames(10)))
      .Insert(Frames(56), TweenScale(cards, 1, Frames(9)))
      .Insert(Frames(56), TweenAlpha(*m_PlayerShadowCG, 0, Frames(9)));
}

// The search is a show: the rival was made when the dialog opened.
void BattleMatchDialog::PlayCDAni() {
  InitMatchAni(false);
  const float wait = Rng().Range(kMinSearchTime, kMaxSearchTime);
  // Counting starts here, so the entrance does not use up the 30 seconds. The wait is at most 5,
  // well inside them.
  m_Timer->Play(0);
  InitMatchAni(true)
      .AppendCallback([this] {
        AudioManager::Instance().PlayAudioEffect("matching");
        PlayLoopVSAni();
      })
      .AppendInterval(wait)
      .AppendCallback([this] {
        AudioManager::Instance().StopAudioEffect("matching");
        AudioManager::Instance().PlayAudioEffect("match_success");
        // The rival is found: without this the countdown could still close the dialog during the
        // reveal. The pulse may be cut at any size, hence the reset of the sign's scale below.
        KillTimer();
        InitLoopVSAni(false);
        m_VSRect->SetScale(1);
        m_EnemyMatchItem->PlayShowAni();
      })
      .AppendInterval(kRevealTime)
      .AppendCallback([this] {
        m_EnterAniRect->SetActive(true).SetAlpha(0);
        // The sign moves under the cover because m_MatchObj is switched off soon after and would
        // take it along. Keeping the world placement stops it from jumping.
        m_VSRect->SetParent(*m_EnterAniRect, Keep::WorldPlacement);
      })
      .Append(TweenAlpha(*m_EnterAniRect, 1, kCoverFadeIn))
      .AppendCallback([this] {
        m_MatchObj->SetActive(false);
        // Called when the cover has fully faded in, so the change of screen happens behind it. The
        // hold that follows gives the level half a second before the cover lifts.
        PlayerModule::Instance().EnterBattleLevel(m_From);
      })
      .AppendInterval(kCoverHold)
      .Append(TweenAlpha(*m_EnterAniRect, 0, kCoverFadeOut))
      .Join(m_MasterMatchItem->PlayHideAni(kCoverFadeOut))
      .Join(m_EnemyMatchItem->PlayHideAni(kCoverFadeOut))
      .OnComplete([this] {
        // The avatar positions go out in world space, so the listener can continue from the same
        // spots in its own layout. They are read before the dialog closes.
        EventManager::Instance().TriggerEvent(
            EventName::PlayBattleEnterAni,
            BoxedList{m_MasterPlayer, m_EnemyPlayer, m_MasterMatchItem->GetAvatarPos(),
                      m_EnemyMatchItem->GetAvatarPos()});
        CloseUI();
      });
}

void BattleMatchDialog::PlayLoopVSAni() {
  m_VSRect->SetScale(1);
  // One round takes 18 + 20 + 38 = 76 frames and ends at the scale it began with, so the loop has
  // no jump.
  InitLoopVSAni(true)
      .Append(TweenScale(*m_VSRect, 1.25f, Frames(18)))
      .Append(TweenScale(*m_VSRect, 1.3f, Frames(20)))
      .Append(TweenScale(*m_VSRect, 1, Frames(38)))
      .SetLoops(Tween::kForever);
}

// Stops the running chain and, if isInit is true, starts an empty one for the caller to fill. With
// false the returned sequence is dead and the callers here ignore it.
Sequence& BattleMatchDialog::InitMatchAni(bool isInit) {
  m_MatchAni.Kill();
  if (isInit) m_MatchAni.Restart(*this);
  return m_MatchAni;
}

Sequence& BattleMatchDialog::InitLoopVSAni(bool isInit) {
  m_LoopVSAni.Kill();
  if (isInit) m_LoopVSAni.Restart(*this);
  return m_LoopVSAni;
}

void BattleMatchDialog::CloseUI() {
  KillTimer();
  InitMatchAni(false);
  InitLoopVSAni(false);
  // Cleared here as well as in OnCloseOver, so the flag is already down while the dialog is still
  // closing.
  SceneController::Instance().SetInBattleMatch(false);
  UIManager::Instance().CloseUI(this);
}

void PlayBattleForTicket(const Object& owner, int enterGameType) {
  // The ticket is taken inside the action, so both routes below pay at the moment the match opens.
  // If UseHeart fails, no match opens. enterGameType goes along with the payment and also becomes
  // the dialog's m_From.
  const Action start = owner.Guard([enterGameType] {
    if (!ConsumableManager::Instance().UseHeart(HeartType::Ticket, enterGameType)) return;
    UIManager::Instance().ShowUI(Dialog::BattleMatch, {enterGameType});
  });
  if (ConsumableManager::Instance().GetHeartNum(HeartType::Ticket) > 0) return start();
  UIManager::Instance().ShowUI(Dialog::VideoHeart, {HeartType::Ticket, false, start});
}

void BattleMatchDialog::KillTimer() {
  // A normal run gets here twice, at the reveal and again in CloseUI. The cleared pointer makes
  // the second call do nothing.
  if (!m_Timer) return;
  m_Timer->Stop();
  m_Timer->Remove();
  m_Timer = nullptr;
}

}  // namespace sumweave
