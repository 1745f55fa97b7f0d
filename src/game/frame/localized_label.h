#pragma once

#include <string>

#include "engine/core/component.h"

namespace sumweave {

// Keeps the Label on its node showing a term's text in the current language.
class LocalizedLabel : public Component {
 public:
  explicit LocalizedLabel(std::string term) : m_Term(std::move(term)) {}

  void SetTerm(std::string term);

 private:
  void OnCreate() override;
  void Localize();

  std::string m_Term;
};

}  // namespace sumweave
