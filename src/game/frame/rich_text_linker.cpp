/*
 * Resolves a tap to a link id through the Label on the same node; without a Label, or with no link
 * at that position, nothing opens.
 */
#include "game/frame/rich_text_linker.h"

#include "engine/ui/label.h"
#include "nuvolo/privacy/privacy_manager.h"

namespace sumweave {

void RichTextLinker::OnPointerClick(const PointerEvent& event) {
  const auto* text = GetNode().Get<Label>();
  const auto link = text ? text->LinkAt(event.position) : std::nullopt;
  if (!link) return;
  if (link->find("privacy") != std::string::npos) {
    Nuvolo::PrivacyManager::ShowPrivacyPolicyView();
  } else {
    Nuvolo::PrivacyManager::ShowTermsOfServiceView();
  }
}

}  // namespace sumweave
