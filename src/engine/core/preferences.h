#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sumweave {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChange {
  std::string_view key;
  const PreferenceValue* value;  // null when the key was deleted
};

// Where preferences live between launches.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  virtual PreferenceMap Load() = 0;
  // Stores all of the changes or none. Returns what went wrong, if anything did.
  virtual std::optional<std::string> Commit(const std::vector<PreferenceChange>& changes) = 0;
};

// The key-value store that holds all progress. Reads and writes touch only memory; the engine commits what
// a frame changed at its end, as one transaction.
class Preferences {
 public:
  explicit Preferences(PreferenceStorage& storage);

  bool HasKey(std::string_view key) const { return m_Values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Each gives `fallback` for a key that is missing, of another type, or beyond the result's range.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
  void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  bool HasUncommittedChanges() const { return !m_ChangedKeys.empty(); }
  // After a failure the changes are kept for the next call.
  void Commit();

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);

  PreferenceStorage& m_Storage;
  PreferenceMap m_Values;
  std::set<std::string> m_ChangedKeys;
  bool m_IsFailing = false;
};

}  // namespace sumweave
