#include "game/frame/save_notice.h"

#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "game/frame/language_controller.h"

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
  return "k_save_failing_other";
}

}  // namespace

void SaveNotice::OnCreate() {
  GetNode().SetBlocksTouches(false).SetSorting(kAboveToasts).SetAlpha(0).SetActive(false);
  Prefs().troubleChanged.Connect(*this, [this] { Refresh(); });
  // Once the template has placed and filled it; by then commits may already be failing.
  Engine::Get().Post(*this, [this] {
    m_RestingY = GetNode().AnchoredPosition().y;
    Refresh();
  });
}

void SaveNotice::Refresh() {
  const std::optional<SaveTrouble>& trouble = Prefs().Trouble();
  if (trouble) m_MessageText->SetText(Translate(TermFor(trouble->cause)));
  if (trouble.has_value() == m_IsShown) return;
  m_IsShown = trouble.has_value();

  Node& node = GetNode();
  const float x = node.AnchoredPosition().x;
  if (m_IsShown) {
    node.SetActive(true).SetAnchoredPosition({x, m_RestingY - kNoticeRise});
    m_Ani.Restart(*this)
        .Append(TweenAlpha(node, 1, kNoticeFadeTime))
        .Join(TweenAnchoredY(node, m_RestingY, kNoticeFadeTime));
  } else {
    m_Ani.Restart(*this).Append(TweenAlpha(node, 0, kNoticeFadeTime)).AppendCallback([&node] {
      node.SetActive(false);
    });
  }
}

}  // namespace sumweave
