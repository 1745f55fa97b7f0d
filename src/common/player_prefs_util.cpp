/*
 * Maps each type of value onto the texts, integers and floats that Prefs() stores. Richer types
 * are converted first and then pass through the string or float functions here, so a getter must
 * match the setter that wrote its key. Nothing is cached between calls.
 */
#include "common/player_prefs_util.h"

#include "engine/core/engine.h"

namespace sumweave::PlayerPrefsUtil {
namespace {

// A vector under "pos" occupies "pos_1" and "pos_2". Exists and DeleteKey use the key as given, so
// with "pos" they miss both halves.
std::string XKey(std::string_view key) { return fmt::format("{}_1", key); }
std::string YKey(std::string_view key) { return fmt::format("{}_2", key); }

}  // namespace

bool Exists(std::string_view key) { return Prefs().HasKey(key); }
void DeleteKey(std::string_view key) { Prefs().DeleteKey(key); }
void Clear() { Prefs().DeleteAll(); }

std::string GetString(std::string_view key, std::string_view defalutStr) {
  return Prefs().GetString(key, defalutStr);
}
void SetString(std::string_view key, std::string value) { Prefs().SetString(key, std::move(value)); }

bool GetBool(std::string_view key, bool value) { return GetString(key, value ? "1" : "0") == "1"; }
void SetBool(std::string_view key, bool value) { SetString(key, value ? "1" : "0"); }

int GetInt(std::string_view key, int defaultNum) { return Prefs().GetInt(key, defaultNum); }
void SetInt(std::string_view key, int value) { Prefs().SetInt(key, value); }

float GetFloat(std::string_view key, float defaultNum) { return Prefs().GetFloat(key, defaultNum); }
void SetFloat(std::string_view key, float value) { Prefs().SetFloat(key, value); }

// The default is returned untouched for a missing key. Passed through GetFloat, 0.1 would come
// back as 0.10000000149.
double GetDouble(std::string_view key, double value) {
  return Exists(key) ? GetFloat(key, static_cast<float>(value)) : value;
}
void SetDouble(std::string_view key, double value) { SetFloat(key, static_cast<float>(value)); }

std::uint64_t GetULong(std::string_view key, std::uint64_t value) {
  return ParseUInt64(GetString(key)).value_or(value);
}
void SetUlong(std::string_view key, std::uint64_t value) { SetString(key, std::to_string(value)); }

double GetDecimal(std::string_view key, double defalutStr) {
  return ParseDouble(GetString(key)).value_or(defalutStr);
}
// The text keeps full double precision, which SetDouble gives up.
void SetDecimal(std::string_view key, double value) { SetString(key, FloatText(value)); }

DateTime GetDateTime(std::string_view key, DateTime dateTime) {
  // A missing key must be told apart here, since the fallback for an unreadable text is the epoch
  // and not `dateTime`.
  if (!Exists(key)) return dateTime;
  return DateTime::ParseTicks(GetString(key)).value_or(DateTime::UnixEpoch());
}
void SetDateTime(std::string_view key, DateTime dateTime) {
  SetString(key, std::to_string(dateTime.Ticks()));
}

// Needs the separator used for saving. An empty item is lost on reading, so later items move up:
// "a,,b" gives two.
std::vector<std::string> GetStringList(std::string_view key, SplitChar splitChar) {
  return SplitUtil::Split(GetString(key), splitChar);
}
void SetStringList(std::string_view key, const std::vector<std::string>& list, SplitChar splitChar) {
  SetString(key, SplitUtil::Join(list, splitChar));
}

std::vector<int> GetIntList(std::string_view key, SplitChar splitChar) {
  return SplitUtil::Split(GetString(key), ParseInt, splitChar);
}
void SetIntList(std::string_view key, const std::vector<int>& list, SplitChar splitChar) {
  SetString(key, SplitUtil::Join(list, splitChar));
}

// The halves are read independently, and a missing one is 0.
Vec2 GetVector2(std::string_view key) { return {GetFloat(XKey(key)), GetFloat(YKey(key))}; }

void SetVector2(std::string_view key, Vec2 value) {
  SetFloat(XKey(key), value.x);
  SetFloat(YKey(key), value.y);
}

void DeleteVector2(std::string_view key) {
  DeleteKey(XKey(key));
  DeleteKey(YKey(key));
}

}  // namespace sumweave::PlayerPrefsUtil
