#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "common/insertion_map.h"
#include "common/split_util.h"
#include "engine/core/geometry.h"

// The stored form of each type of value. A read gives the caller's default for a missing key.
namespace sumweave::PlayerPrefsUtil {

bool Exists(std::string_view key);
void DeleteKey(std::string_view key);
void Clear();

std::string GetString(std::string_view key, std::string_view defalutStr = "");
void SetString(std::string_view key, std::string value);

// Stored as "1" or "0"; any text but "1" reads as false.
bool GetBool(std::string_view key, bool value = false);
void SetBool(std::string_view key, bool value);

int GetInt(std::string_view key, int defaultNum = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultNum = 0);
void SetFloat(std::string_view key, float value);
// Stored as a float.
double GetDouble(std::string_view key, double value = 0);
void SetDouble(std::string_view key, double value);

// Stored as text; one that is no number reads as the default.
std::uint64_t GetULong(std::string_view key, std::uint64_t value = 0);
void SetUlong(std::string_view key, std::uint64_t value);
double GetDecimal(std::string_view key, double defalutStr);
void SetDecimal(std::string_view key, double value);

// Stored as the tick count. A text that names no date reads as 1 January 1970, whatever the default.
DateTime GetDateTime(std::string_view key, DateTime dateTime = DateTime::UnixEpoch());
void SetDateTime(std::string_view key, DateTime dateTime);

// Empty parts are dropped, and so is a part that should be an integer and is not.
std::vector<std::string> GetStringList(std::string_view key, SplitChar splitChar = SplitChar::Level2);
void SetStringList(std::string_view key, const std::vector<std::string>& list,
                   SplitChar splitChar = SplitChar::Level2);
std::vector<int> GetIntList(std::string_view key, SplitChar splitChar = SplitChar::Level2);
void SetIntList(std::string_view key, const std::vector<int>& list, SplitChar splitChar = SplitChar::Level2);

// Two floats, under the key with "_1" and with "_2".
Vec2 GetVector2(std::string_view key);
void SetVector2(std::string_view key, Vec2 value);
void DeleteVector2(std::string_view key);

namespace EntryList {

template <class Enum, class Value>
InsertionMap<Enum, Value> GetEntries(std::string_view key, std::optional<Value> (*parse)(std::string_view)) {
  InsertionMap<Enum, Value> dic;
  for (const std::string& entry : GetStringList(key)) {
    const auto parts = SplitUtil::SplitViews(entry, SplitUtil::Level1);
    if (parts.size() != 2) continue;
    const auto number = ParseInt(parts[0]);
    const auto value = parse(parts[1]);
    if (number && value) dic.TryAdd(static_cast<Enum>(*number), *value);
  }
  return dic;
}

}  // namespace EntryList

// Counters and dates by enumeration, stored as "0_10,1_2". An entry that is not two numbers is skipped, and
// of a repeated key the first holds. A key that is no member is kept, so that saving does not lose it.
template <class Enum>
InsertionMap<Enum, int> GetDic(std::string_view key) {
  return EntryList::GetEntries<Enum>(key, ParseInt);
}

template <class Enum>
void SetDic(std::string_view key, const InsertionMap<Enum, int>& dic) {
  SetString(key, SplitUtil::JoinMap(dic));
}

template <class Enum>
InsertionMap<Enum, DateTime> GetTimeDic(std::string_view key) {
  return EntryList::GetEntries<Enum>(key, DateTime::ParseTicks);
}

template <class Enum>
void SetTimeDic(std::string_view key, const InsertionMap<Enum, DateTime>& dic) {
  const auto ticksText = [](DateTime time) { return std::to_string(time.Ticks()); };
  SetString(key, SplitUtil::JoinMap(dic, SplitUtil::OwnText(), ticksText));
}

}  // namespace sumweave::PlayerPrefsUtil
