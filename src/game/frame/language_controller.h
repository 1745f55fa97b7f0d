#pragma once

#include <string>
#include <string_view>

#include "common/date_time.h"
#include "common/singleton.h"
#include "common/text_format.h"
#include "common/text_table.h"
#include "engine/core/signal.h"
#include "game/frame/home_bar_type.h"
#include "game/frame/language_key.h"
#include "game/rank/rank_type.h"
#include "puzzle/game_mode.h"

namespace sumweave {

// The interface's words in the device's language, from "Languages/<code>.txt", and the composed texts that
// several screens share. A name asked for a value that has none is empty.
class LanguageController : public Singleton<LanguageController> {
 public:
  LanguageType CurrentLanguage() const { return m_CurrentLanguage; }
  // Raises "UpdateLanguage".
  void SwitchLanguage(LanguageType languageType);
  // Makes every localised label read its text again.
  void Refresh() { refreshed.Emit(); }

  // English for a name that is none of ours.
  static LanguageType GetLanguageType(std::string_view language);
  static std::string_view GetLanguage(LanguageType languageType);
  // The ISO 639-1 code.
  static std::string_view GetLanguageCode(LanguageType languageType);
  // Whether the language is written in letters.
  static bool IsLetter(LanguageType languageType);

  // A term that the language lacks is given in English; one that English lacks too is empty.
  std::string GetTranslate(LanguageKey languageKey) const;
  std::string GetTranslate(std::string_view term) const;

  std::string GetMonthString(int month) const;
  std::string GetYearMonthString(DateTime date) const;
  std::string GetMonthDateString(DateTime date) const;
  // A countdown: "1d 03h" or "2h 05m", and never less than a minute.
  std::string ToTimeStr(TimeSpan span) const;

  std::string GetLevelTypeText(int levelType) const;
  std::string GetHomeName(HomeBarType barType) const;
  std::string GetModeName(GameMode gameMode, bool isShort) const;
  std::string GetModeUnlockMessage(GameMode gameMode) const;
  std::string GetRankName(RankType rankType) const;
  std::string GetRankBarName(RankType rankType, bool isSeason) const;
  std::string GetRankTipMessage(RankType rankType, int index) const;
  std::string GetRankTitle(RankType rankType) const;

  Signal<> refreshed;

 private:
  void OnInit() override;

  LanguageType m_CurrentLanguage = LanguageType::English;
  TextTable m_Texts;
  TextTable m_EnglishTexts;
};

// The text of a LanguageKey or a term, with the arguments in place of "{0}", "{1}"...
std::string Translate(auto keyOrTerm, const auto&... arguments) {
  return FormatText(LanguageController::Instance().GetTranslate(keyOrTerm), arguments...);
}

}  // namespace sumweave
