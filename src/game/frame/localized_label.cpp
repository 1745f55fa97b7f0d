/*
 * Translates its term on creation, at each SetTerm and whenever LanguageController emits
 * `refreshed`; a term without a text is logged and leaves the label empty.
 */
#include "game/frame/localized_label.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/frame/language_controller.h"

namespace sumweave {

void LocalizedLabel::SetTerm(std::string term) {
  m_Term = std::move(term);
  Localize();
}

void LocalizedLabel::OnCreate() {
  LanguageController::Instance().refreshed.Connect(*this, [this] { Localize(); });
  Localize();
}

void LocalizedLabel::Localize() {
  const std::string text = Translate(m_Term);
  if (text.empty()) LogWarning("No language has a text for the term {}", m_Term);
  GetNode().GetOrAdd<Label>().SetText(text);
}

}  // namespace sumweave
