#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

namespace sumweave {

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

struct PreferenceChange {
  std::string_view key;
  const PreferenceValue* value;  // null when the key was deleted
};

// Why the store could not take a commit, as far as the player can do something about it.
enum class SaveTroubleCause { DiskFull, ReadOnly, FolderGone, Other };

struct SaveTrouble {
  SaveTroubleCause cause = SaveTroubleCause::Other;
  std::string detail;  // in the system's words, for the log

  bool operator==(const SaveTrouble&) const = default;
};

// Where preferences live between launches.
class PreferenceStorage {
 public:
  virtual ~PreferenceStorage() = default;

  virtual PreferenceMap Load() = 0;
  // Stores all of the changes or none. Returns what went wrong, if anything did. A store that has been
  // deleted from under the game says FolderGone rather than writing into what is no longer there.
  virtual std::optional<SaveTrouble> Commit(const std::vector<PreferenceChange>& changes) = 0;
  // After FolderGone: makes the store again, holding exactly `values`.
  virtual std::optional<SaveTrouble> Remake(const PreferenceMap& values) = 0;
  // The last resort at quit, when commits keep failing: puts the changes where the next launch merges them
  // into the store. Returns where they went, or nothing when they could not be put anywhere.
  virtual std::optional<std::string> KeepForNextLaunch(const std::vector<PreferenceChange>& changes) = 0;
};

// What a launch ended without saving.
struct UnsavedChanges {
  SaveTrouble trouble;
  std::vector<std::string> keys;
  std::optional<std::string> keptIn;  // where they wait for the next launch, if anywhere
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
  // What keeps the changes from being saved, for as long as commits fail.
  const std::optional<SaveTrouble>& Trouble() const { return m_Trouble; }
  // Emitted when Trouble() changes, at the end of the commit that changed it.
  Signal<> troubleChanged;

  // For the end of the launch, after its last commit: makes sure that the store is still there, tries once
  // more to commit what is left, and keeps what still fails for the next launch where it can.
  void SaveAtQuit();
  // What SaveAtQuit could not save.
  const std::optional<UnsavedChanges>& LeftUnsaved() const { return m_LeftUnsaved; }

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PreferenceValue value);
  std::vector<PreferenceChange> Changes() const;
  // Commits even when nothing changed, which finds out whether the store is still there.
  void Attempt();
  void SetTrouble(std::optional<SaveTrouble> trouble);

  PreferenceStorage& m_Storage;
  PreferenceMap m_Values;
  std::set<std::string> m_ChangedKeys;
  std::optional<SaveTrouble> m_Trouble;
  std::optional<UnsavedChanges> m_LeftUnsaved;
};

}  // namespace sumweave
