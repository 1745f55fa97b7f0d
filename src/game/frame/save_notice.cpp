/*
 * Shows and hides the notice as the trouble reported by Prefs() comes and goes. Refresh runs on
 * each change and once after creation; it sets the text and switches the node and its updates on
 * or off. While the notice is shown, OnUpdate compares WhereToRest with m_Place and lets MoveTo
 * carry it over when they differ.
 */
#include "game/frame/save_notice.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/stage.h"
#include "engine/ui/label.h"
#include "game/frame/language_controller.h"
#include "game/frame/scene_controller.h"
#include "game/frame/ui_manager.h"

namespace sumweave {
namespace {

constexpr float kNoticeFadeTime = 0.3f;
constexpr float kNoticeRise = 40;
constexpr Sorting kAboveToasts{SortingLayer::UpDialog, 200, false};

const char* TermFor(SaveTroubleCause cause) {
  switch (cause) {
    case SaveTroubleCause::DiskFull: return "k_save_failing_full";
    case SaveTroubleCause::ReadOnly: return "k_save_failing_read_only";
    case SaveTroubleCause::FolderGone: return "k_save_failing_gone";
    case SaveTroubleCause::Other: break;
  }
  // Outside the switch, so that Other and a value that matches no case still get a text.
  return "k_save_failing_other";
}

}  // namespace

void SaveNotice::OnCreate() {
  GetNode().SetBlocksTouches(false).SetSorting(kAboveToasts).SetAlpha(0).SetActive(false);
  Prefs().troubleChanged.Connect(*this, [this] { Refresh(); });
  // Once the template has placed and filled it; by then commits may already be failing.
  Engine::Get().Post(*this, [this] {
    // Read before Refresh, because Resting builds the places at the foot of the screen on it.
    m_RestingY = GetNode().AnchoredPosition().y;
    Refresh();
  });
}

SaveNotice::Place SaveNotice::WhereToRest() {
  // The panel shown last covers the screen; a dialog leaves the foot of the screen to the notice.
  const UIManager& popups = UIManager::Instance();
  // The first panel found in this order decides; dialogs are passed over.
  for (const std::string& path : popups.OpenPaths()) {
    const UIBase* popup = popups.GetUI(path);
    if (popup && popup->UiType == UIType::Panel) return popup->HasTitleBar ? Place::OverTitle : Place::Foot;
  }
  return SceneController::Instance().CurrentScene() == GameScene::Home ? Place::OverTabs : Place::Foot;
}

std::pair<float, float> SaveNotice::Resting(Place place) const {
  switch (place) {
    case Place::Foot: break;
    case Place::OverTabs: return {m_RestingY + m_RiseOnHome, 1};
    case Place::OverTitle: {
      const float height = GetNode().Size().y * m_ScaleOverTitle;
      // The result is the foot, not the middle. On a canvas 1920 high, with the middle 100 below
      // the top and a scaled height of 100, the foot is at 1920 - 100 - 50 = 1770.
      return {TheStage().CanvasSize().y - m_TitleBarMiddle - height / 2, m_ScaleOverTitle};
    }
  }
  return {m_RestingY, 1};
}

void SaveNotice::MoveTo(Place place) {
  // True when exactly one of the two places is over the title; Foot and OverTabs are near enough
  // to slide between.
  const bool isAcross = (m_Place == Place::OverTitle) != (place == Place::OverTitle);
  // Set before the animation has run, or OnUpdate would see a difference on the next update and
  // start the move again.
  m_Place = place;
  const auto [y, scale] = Resting(place);
  Node& node = GetNode();
  m_Ani.Restart(*this);
  if (isAcross && m_IsPlaced) {
    // From the foot of the screen to its top it fades out and in again, rather than fly across the screen.
    m_Ani.Append(TweenAlpha(node, 0, kNoticeFadeTime / 2)).AppendCallback([&node, y, scale] {
      node.SetAnchoredPosition({node.AnchoredPosition().x, y}).SetScale(scale);
    });
  }
  m_IsPlaced = true;
  m_Ani.Append(TweenAlpha(node, 1, kNoticeFadeTime))
      .Join(TweenAnchoredY(node, y, kNoticeFadeTime))
      .Join(TweenScale(node, scale, kNoticeFadeTime));
}

void SaveNotice::OnUpdate(float /*deltaTime*/) {
  if (const Place place = WhereToRest(); m_IsShown && place != m_Place) MoveTo(place);
}

void SaveNotice::Refresh() {
  const std::optional<SaveTrouble>& trouble = Prefs().Trouble();
  if (trouble) m_MessageText->SetText(Translate(TermFor(trouble->cause)));
  // The text is set before this return, so a new cause changes the words of a notice that is
  // already up.
  if (trouble.has_value() == m_IsShown) return;
  m_IsShown = trouble.has_value();

  Node& node = GetNode();
  const float x = node.AnchoredPosition().x;
  SetUpdating(m_IsShown);
  if (m_IsShown) {
    const Place place = WhereToRest();
    const auto [y, scale] = Resting(place);
    node.SetActive(true).SetAnchoredPosition({x, y - kNoticeRise}).SetScale(scale);
    // Makes MoveTo skip its fade-out: m_Place may still hold a place from the last showing, at the
    // other end of the screen.
    m_IsPlaced = false;
    MoveTo(place);
  } else {
    m_Ani.Restart(*this).Append(TweenAlpha(node, 0, kNoticeFadeTime)).AppendCallback([&node] {
      node.SetActive(false);
    });
  }
}

}  // namespace sumweave
