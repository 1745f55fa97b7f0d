/*
 * Holds the fixed list of quotes as pairs of text keys, which the caller translates, and picks
 * from it by index or at random.
 */
#include "game/frame/famous_quotes_config.h"

#include "engine/core/engine.h"

namespace sumweave {

// There is no number 2, so index and key number differ: index 1 holds the keys ending in 3. Adding
// a quote changes the 9 here and in the header.
constexpr std::array<FamousQuotesConfig, 9> FamousQuotesConfig::ConfigList = {{
    {LanguageKey::k_loading_say_1, LanguageKey::k_loading_person_1},
    {LanguageKey::k_loading_say_3, LanguageKey::k_loading_person_3},
    {LanguageKey::k_loading_say_4, LanguageKey::k_loading_person_4},
    {LanguageKey::k_loading_say_5, LanguageKey::k_loading_person_5},
    {LanguageKey::k_loading_say_6, LanguageKey::k_loading_person_6},
    {LanguageKey::k_loading_say_7, LanguageKey::k_loading_person_7},
    {LanguageKey::k_loading_say_8, LanguageKey::k_loading_person_8},
    {LanguageKey::k_loading_say_9, LanguageKey::k_loading_person_9},
    {LanguageKey::k_loading_say_10, LanguageKey::k_loading_person_10},
}};

std::optional<FamousQuotesConfig> FamousQuotesConfig::GetConfig(int index) {
  // Valid indexes are 0 to 8.
  if (index < 0 || index >= std::ssize(ConfigList)) return std::nullopt;
  return ConfigList[index];
}

FamousQuotesConfig FamousQuotesConfig::GetRandomConfig() { return Rng().Pick(ConfigList); }

}  // namespace sumweave
