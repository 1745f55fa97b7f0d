#pragma once

#include <array>
#include <optional>

#include "game/frame/language_key.h"

namespace sumweave {

// A quote for the loading page.
struct FamousQuotesConfig {
  static const std::array<FamousQuotesConfig, 9> ConfigList;
  static std::optional<FamousQuotesConfig> GetConfig(int index);
  static FamousQuotesConfig GetRandomConfig();

  LanguageKey Sentence;
  LanguageKey Author;
};

}  // namespace sumweave
