/*
 * Compares the language files with the terms in the code, with the English file and with one
 * another in number, and checks the list of rival names. English is the reference: the code's
 * terms must be in it, and other languages must match its terms and placeholders.
 */
#include <regex>

#include "common/enum_util.h"
#include "game/frame/language_key.h"
#include "shipped_files.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using TextsTest = EngineTest;

// An unclosed "{" or a stray "}" matches too, so a damaged placeholder differs from the English
// one. Being a set, the result ignores order and repetition.
std::set<std::string> Placeholders(const std::string& text) {
  const std::regex placeholder(R"(\{[^{}]*\}?|\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

TEST_F(TextsTest, EveryTermThatTheCodeNamesHasAnEnglishText) {
  // The last character must be a letter or digit, which leaves out literals such as "k_day_" that
  // end in an underscore.
  std::set<std::string> terms = FindInSources(R"re("(k_\w*[[:alnum:]])")re");
  for (const LanguageKey key : EnumMembers<LanguageKey>()) {
    if (key != LanguageKey::None) terms.emplace(EnumName(key));
  }
  const auto english = TextsOf("en");
  for (const std::string& term : terms) EXPECT_TRUE(english.contains(term)) << term;
}

TEST_F(TextsTest, EveryLanguageHasTheSameTermsWithTheSamePlaceholders) {
  const auto languages = AssetNames("Languages", ".txt");
  EXPECT_EQ(languages.size(), EnumMembers<LanguageType>().size());
  const auto english = TextsOf("en");
  for (const std::string& language : languages) {
    SCOPED_TRACE(language);
    auto texts = TextsOf(language);
    for (const auto& [term, original] : english) {
      // Indexing adds an empty text for a missing term, so this catches missing and empty texts
      // alike. Erasing what was compared leaves the surplus terms for the check after the loop.
      EXPECT_NE(texts[term], "") << term;
      EXPECT_EQ(Placeholders(texts[term]), Placeholders(original)) << term;
      texts.erase(term);
    }
    EXPECT_THAT(texts, testing::IsEmpty()) << "terms that English lacks";
  }
}

TEST_F(TextsTest, TheAppraisalHasWordsOnBothSidesOfItsShare) {
  for (const std::string& language : AssetNames("Languages", ".txt")) {
    EXPECT_THAT(TextsOf(language)["k_beat_player"], testing::MatchesRegex(R"(.+\{0\}.+)")) << language;
  }
}

// Names are stored between separators without escaping, and no two rivals on the boards should share one.
TEST_F(TextsTest, RivalNamesArePlainAndDistinct) {
  const std::vector<std::string> names = AssetLines("AssetBundles/common/name/nameDic.txt");
  EXPECT_GE(names.size(), 600u);
  std::set<std::string> seen;
  for (const std::string& name : names) {
    // The whole line must match, so an empty line or a trailing carriage return fails.
    EXPECT_THAT(name, testing::MatchesRegex("[A-Za-z0-9]{2,12}"));
    EXPECT_TRUE(seen.insert(name).second) << name;
  }
}

}  // namespace
}  // namespace sumweave
