/*
 * Serves configuration values in three stages: defaults, fetched and activated. Fetch and the
 * watch both read the server file into m_Fetched, which lookups do not see until Activate copies
 * it to the activated values. Defaults and activated values are also kept in files, so they
 * survive a restart. The watch starts with the first listener and reports changes to the server
 * file.
 */
#include "services/local/local_remote_config.h"

#include <algorithm>
#include <set>

#include "common/date_time.h"
#include "engine/core/files.h"
#include "services/local/text_map_file.h"

namespace sumweave {
namespace {

std::vector<std::string> KeysOf(const auto&... entryLists) {
  // A set, so a key found in several lists comes out once, in sorted order.
  std::set<std::string> keys;
  const auto add = [&](const auto& entries) {
    for (const auto& entry : entries) keys.insert(entry.first);
  };
  (add(entryLists), ...);
  return {keys.begin(), keys.end()};
}

std::vector<std::string> ChangedKeys(const TextMap& before, const TextMap& after) {
  std::vector<std::pair<std::string, std::string>> differences;
  // Compares whole pairs, so a changed value appears twice, old and new, and KeysOf merges them.
  // From a=1, b=2 to a=1, b=3, c=4 the result is b and c.
  std::set_symmetric_difference(before.begin(), before.end(), after.begin(), after.end(),
                                std::back_inserter(differences));
  return KeysOf(differences);
}

}  // namespace

LocalRemoteConfig::KeptValues::KeptValues(std::filesystem::path file) : m_File(std::move(file)) {
  KeptTextMap kept = ReadKeptTextMap(m_File);
  m_Values = std::move(kept.map);
  m_CanWrite = kept.canWrite;
}

void LocalRemoteConfig::KeptValues::Set(Values values) {
  if (values == m_Values) return;
  // Changed before the write, so the values hold for this launch even if the file cannot be
  // written.
  m_Values = std::move(values);
  if (m_CanWrite && !WriteTextMap(m_File, m_Values)) LogWarning("Could not write {}", m_File.string());
}

LocalRemoteConfig::LocalRemoteConfig(const std::filesystem::path& dataDir)
    : m_ServerFile(dataDir / "remote-config.json"),
      m_Defaults(dataDir / "remote-defaults.json"),
      m_Activated(dataDir / "remote-activated.json") {}

void LocalRemoteConfig::SetDefaults(Values defaults, std::function<void()> onFinished) {
  m_Defaults.Set(std::move(defaults));
  Answer(std::move(onFinished));
}

void LocalRemoteConfig::Fetch(std::function<void(const FetchResult&)> onFinished) {
  const std::string now = DateTime::Now().ToString();
  FetchResult result = {.fetchTime = now, .throttledUntil = now};
  // A scripted failure comes first and leaves the file unread and m_Fetched as it was.
  if (TakeFailure(script.failedFetches)) {
    result.status = script.failure;
  } else if (auto values = ReadServerFile()) {
    m_Fetched = std::move(values);
  } else {
    result.status = FetchStatus::Invalid;
  }
  if (result.status != FetchStatus::Success) result.taskEnd = FetchTaskEnd::Faulted;
  Answer(std::move(onFinished), result);
}

void LocalRemoteConfig::Activate(std::function<void(bool succeeded)> onFinished) {
  Later([this, onFinished] {
    const bool succeeded = !TakeFailure(script.failedActivations);
    // With nothing fetched, activation still succeeds but changes nothing.
    if (succeeded && m_Fetched) m_Activated.Set(*m_Fetched);
    Call(onFinished, succeeded);
  });
}

void LocalRemoteConfig::SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) {
  m_Listener = std::move(listener);
  // A later listener only replaces the earlier one; the running watch reads m_Listener anew for
  // each update.
  if (!m_Watch.IsRunning()) m_Watch = RunRoutine(*this, Watch());
}

// Only a file whose stamp has changed is read again, since reading one is what costs.
Routine LocalRemoteConfig::Watch() {
  // What the file holds at the start is the baseline and is not reported.
  std::optional<FileStamp> stamp = StampOf(m_ServerFile);
  std::optional<Values> seen = ReadServerFile();
  while (true) {
    co_await WaitForSeconds{kWatchSeconds, kWatchSlackSeconds};
    // The stamp is left alone while offline, so a change made meanwhile is noticed once the device
    // is online.
    if (!TheDevice().IsOnline()) continue;
    const std::optional<FileStamp> now = StampOf(m_ServerFile);
    if (now == stamp) continue;
    stamp = now;
    const std::optional<Values> current = ReadServerFile();
    // A file saved again with the same values has a new stamp but is no update.
    if (std::exchange(seen, current) == current) continue;

    ConfigUpdate update;
    if (current) {
      // Lets the listener call Activate without a fetch of its own.
      m_Fetched = current;
      // Compared with the activated values, not the last ones seen. If a=1 is active and the file
      // goes to a=2 and back, the second update lists no keys.
      update.updatedKeys = ChangedKeys(m_Activated.Get(), *current);
    } else {
      update.error = "ConfigUpdateMessageInvalid";
    }
    Answer(m_Listener, update);
  }
}

// A file too large to be read is told once for each version of it, however often it is asked for.
std::optional<LocalRemoteConfig::Values> LocalRemoteConfig::ReadServerFile() {
  if (const std::string fault = SizeFault(m_ServerFile); !fault.empty()) {
    const std::optional<FileStamp> stamp = StampOf(m_ServerFile);
    // The exchange remembers this version, so asking again about the same file stays quiet.
    if (std::exchange(m_RefusedStamp, stamp) != stamp)
      LogWarning("{} is not read: {}", m_ServerFile.filename().string(), fault);
    return std::nullopt;
  }
  return ReadTextMap(m_ServerFile);
}

std::optional<std::string> LocalRemoteConfig::GetValue(std::string_view key) const {
  // Activated values win, and a default answers only for a key they lack.
  for (const Values* values : {&m_Activated.Get(), &m_Defaults.Get()}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return std::nullopt;
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  return KeysOf(m_Activated.Get(), m_Defaults.Get());
}

}  // namespace sumweave
