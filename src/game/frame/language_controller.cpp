/*
 * Looks up interface texts by term in two tables, the current language's and the English one
 * behind it. OnInit loads English and then picks the device's language through SwitchLanguage,
 * which swaps the first table before it tells labels and event listeners. The name methods turn an
 * enum or a number into a LanguageKey with Choose, where None ends as an empty text.
 */
#include "game/frame/language_controller.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "common/enum_util.h"
#include "common/event_manager.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "game/frame/time_center.h"
#include "puzzle/game_const.h"

namespace sumweave {
namespace {

using enum LanguageKey;

// In the order of LanguageType, whose value is the index. The assert below checks the count, not
// the order.
constexpr std::array<std::string_view, 8> kLanguageCodes = {"en", "ja", "ko", "de", "fr", "es", "pt", "it"};
static_assert(kLanguageCodes.size() == EnumMembers<LanguageType>().size());

TextTable ReadTexts(LanguageType language) {
  const auto path = fmt::format("Languages/{}.txt", LanguageController::GetLanguageCode(language));
  // A file that cannot be read gives an empty table, so its terms fall back to English.
  return TextTable(ReadAsset(path).value_or(""));
}

// The key at `position`, a number or an enumerator; None outside the list.
LanguageKey Choose(auto position, std::initializer_list<LanguageKey> keys) {
  // A negative position becomes a huge size_t and so fails the range check too.
  const auto index = static_cast<size_t>(position);
  return index < keys.size() ? keys.begin()[index] : None;
}

}  // namespace

void LanguageController::OnInit() {
  m_EnglishTexts = ReadTexts(LanguageType::English);
  const auto languages = EnumMembers<LanguageType>();
  const auto spoken = std::ranges::find(languages, TheDevice().Facts().language, GetLanguageCode);
  SwitchLanguage(spoken == languages.end() ? LanguageType::English : *spoken);
}

void LanguageController::SwitchLanguage(LanguageType languageType) {
  m_CurrentLanguage = languageType;
  // English needs no second copy, as a lookup that misses here goes on to m_EnglishTexts.
  m_Texts = languageType == LanguageType::English ? TextTable() : ReadTexts(languageType);
  Refresh();
  EventManager::Instance().TriggerEvent(EventName::UpdateLanguage);
}

LanguageType LanguageController::GetLanguageType(std::string_view language) {
  // Expects an enumerator's name such as "Japanese", as GetLanguage returns, not a code such as
  // "ja".
  return EnumFromName<LanguageType>(language).value_or(LanguageType::English);
}

std::string_view LanguageController::GetLanguage(LanguageType languageType) { return EnumName(languageType); }

std::string_view LanguageController::GetLanguageCode(LanguageType languageType) {
  return kLanguageCodes[static_cast<size_t>(languageType)];
}

bool LanguageController::IsLetter(LanguageType languageType) {
  return languageType != LanguageType::Japanese && languageType != LanguageType::Korean;
}

std::string LanguageController::GetTranslate(LanguageKey languageKey) const {
  // The enumerator's name is the term in the text files, so renaming one loses its texts.
  return languageKey == None ? "" : GetTranslate(EnumName(languageKey));
}

std::string LanguageController::GetTranslate(std::string_view term) const {
  if (auto text = m_Texts.Find(term)) return *text;
  return m_EnglishTexts.Find(term).value_or("");
}

std::string LanguageController::GetMonthString(int month) const {
  // The leading None lets months count from 1: 3 gives k_Mar, while 0 and 13 give an empty text.
  return GetTranslate(Choose(
      month, {None, k_Jan, k_Feb, k_Mar, k_Apr, k_May, k_Jun, k_Jul, k_Aug, k_Sept, k_Oct, k_Nov, k_Dec}));
}

std::string LanguageController::GetYearMonthString(DateTime date) const {
  return fmt::format("{0} {1}", GetMonthString(date.Month()), date.Year());
}

std::string LanguageController::GetMonthDateString(DateTime date) const {
  // Japanese and Korean get the day unit after the number; for the others None adds nothing.
  return fmt::format("{0} {1}{2}", GetMonthString(date.Month()), date.Day(),
                     GetTranslate(IsLetter(m_CurrentLanguage) ? None : TIME_D));
}

std::string LanguageController::ToTimeStr(TimeSpan span) const {
  const auto text = [this](int large, LanguageKey largeUnit, int small, LanguageKey smallUnit) {
    return fmt::format("{}{} {:02}{}", large, GetTranslate(largeUnit), small, GetTranslate(smallUnit));
  };
  // 27 h 30 min becomes "1d 03h", with the minutes dropped.
  if (span >= TimeCenter::OneDay) return text(span.Days(), TIME_D, span.Hours(), TIME_H);
  // 30 seconds, or a negative span, becomes one minute and reads "0h 01m".
  span = std::max(span, TimeCenter::OneMinute);
  return text(span.Hours(), TIME_H, span.Minutes(), TIME_M);
}

std::string LanguageController::GetLevelTypeText(int levelType) const {
  // Widened to 64 bits so that the subtraction cannot overflow for an extreme level type.
  // EasyLevelType + 2 gives k_hard.
  return GetTranslate(Choose(std::int64_t{levelType} - GameConst::EasyLevelType,
                             {k_easy, k_medium, k_hard, k_expert, k_challenge, k_battle}));
}

std::string LanguageController::GetHomeName(HomeBarType barType) const {
  return GetTranslate(Choose(barType, {k_home, k_daily, k_battle}));
}

std::string LanguageController::GetModeName(GameMode gameMode, bool isShort) const {
  return GetTranslate(Choose(gameMode, {k_classical, isShort ? k_daily : k_daily_challenge, k_battle}));
}

std::string LanguageController::GetModeUnlockMessage(GameMode gameMode) const {
  return FormatText(GetTranslate(k_act_begin_des), GetModeName(gameMode, false));
}

std::string LanguageController::GetRankName(RankType rankType) const {
  return GetTranslate(Choose(rankType, {k_brain, k_battle}));
}

std::string LanguageController::GetRankBarName(RankType rankType, bool isSeason) const {
  // The rank matters for the season bar alone; the total has one name for all ranks.
  return GetTranslate(isSeason ? Choose(rankType, {k_weekly, k_monthly}) : k_rank_total);
}

std::string LanguageController::GetRankTipMessage(RankType rankType, int index) const {
  const LanguageKey firstRule = Choose(rankType, {k_brain_rank_des_1, k_pk_rank_des_1});
  // Without this check an unknown rank would still get the two shared rules at indexes 1 and 2.
  if (firstRule == None) return "";
  return GetTranslate(Choose(index, {firstRule, k_pk_rank_des_2, k_pk_rank_des_3}));
}

std::string LanguageController::GetRankTitle(RankType rankType) const {
  return GetTranslate(Choose(rankType, {k_brain_ranking, k_battle_ranking}));
}

}  // namespace sumweave
