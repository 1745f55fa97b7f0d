/*
 * Keeps the preferences in memory and saves only what changed. Getters read m_Values; edits change
 * it and note the key in m_ChangedKeys, and Commit hands the noted keys to the storage. They are
 * forgotten only once a save succeeds, so after a failure the next Commit tries them again along
 * with newer ones.
 */
#include "engine/core/preferences.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace sumweave {

Preferences::Preferences(PreferenceStorage& storage) : m_Storage(storage), m_Values(storage.Load()) {}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = m_Values.find(key);
  if (found == m_Values.end()) return;
  m_ChangedKeys.emplace(key);
  m_Values.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : m_Values) m_ChangedKeys.insert(key);
  m_Values.clear();
}

// A value stored under another type counts as missing, so the getters return their fallback for
// it.
template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = m_Values.find(key);
  return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  // A number too large for an int yields the fallback, not a truncated value.
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  // The comparison is false for NaN and infinity too, so both give the fallback.
  return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value)
                                                                        : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  const auto found = m_Values.find(key);
  // Writing the same value again leaves nothing to save.
  if (found != m_Values.end() && found->second == value) return;
  m_ChangedKeys.emplace(key);
  m_Values.insert_or_assign(std::string(key), std::move(value));
}

std::vector<PreferenceChange> Preferences::Changes() const {
  std::vector<PreferenceChange> changes;
  for (const std::string& key : m_ChangedKeys) {
    const auto found = m_Values.find(key);
    // A null value stands for a deleted key. The pointers lead into m_Values, so the list must be
    // used before the next edit.
    changes.push_back({key, found == m_Values.end() ? nullptr : &found->second});
  }
  return changes;
}

void Preferences::Commit() {
  if (!m_ChangedKeys.empty()) Attempt();
}

void Preferences::Attempt() {
  std::optional<SaveTrouble> trouble = m_Storage.Commit(Changes());
  // Everything is in memory, so a store deleted from under the game can be made again whole.
  if (trouble && trouble->cause == SaveTroubleCause::FolderGone) trouble = m_Storage.Remake(m_Values);
  if (!trouble) m_ChangedKeys.clear();
  SetTrouble(std::move(trouble));
}

void Preferences::SetTrouble(std::optional<SaveTrouble> trouble) {
  // A repeat of the same failure stops here, so retries don't flood the log or signal again. If
  // one trouble gives way to another, the signal is sent but nothing is logged.
  if (trouble == m_Trouble) return;
  if (trouble && !m_Trouble) LogError("Progress could not be saved ({}); trying again", trouble->detail);
  if (!trouble) LogInfo("Progress is saved again");
  m_Trouble = std::move(trouble);
  troubleChanged.Emit();
}

void Preferences::SaveAtQuit() {
  Attempt();
  // Past this point the last attempt has failed and m_ChangedKeys still holds everything unsaved,
  // so Changes below yields the full list.
  if (m_ChangedKeys.empty() || !m_Trouble) return;

  UnsavedChanges unsaved{.trouble = *m_Trouble, .keys = {m_ChangedKeys.begin(), m_ChangedKeys.end()}};
  unsaved.keptIn = m_Storage.KeepForNextLaunch(Changes());
  m_LeftUnsaved = std::move(unsaved);
}

}  // namespace sumweave
