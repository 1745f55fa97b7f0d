#pragma once

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/routine.h"
#include "services/local/local_service.h"
#include "services/remote_config_service.h"

namespace sumweave {

// Stands in for remote configuration. Its server is the hand-written "remote-config.json" in the data folder:
// a fetch reads it, and a change to it is a real-time update.
class LocalRemoteConfig final : public LocalService, public RemoteConfigService {
 public:
  static constexpr float kWatchSeconds = 1;
  // A look at the file may wait this much longer for a frame that runs anyway, rather than wake one.
  static constexpr float kWatchSlackSeconds = 0.25f;

  explicit LocalRemoteConfig(const std::filesystem::path& dataDir);

  void SetDefaults(Values defaults, std::function<void()> onFinished) override;
  void Fetch(std::function<void(const FetchResult&)> onFinished) override;
  void Activate(std::function<void(bool succeeded)> onFinished) override;
  void SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) override;
  std::optional<std::string> GetValue(std::string_view key) const override;
  std::vector<std::string> Keys() const override;

  struct Script {
    int failedFetches = 0;
    FetchStatus failure = FetchStatus::Error;
    int failedActivations = 0;
  } script;

 private:
  // Values that outlast the launch. Changing them changes the file.
  class KeptValues {
   public:
    explicit KeptValues(std::filesystem::path file);

    const Values& Get() const { return m_Values; }
    void Set(Values values);

   private:
    std::filesystem::path m_File;
    Values m_Values;
    bool m_CanWrite = true;
  };

  Routine Watch();
  std::optional<Values> ReadServerFile();

  std::filesystem::path m_ServerFile;
  KeptValues m_Defaults;
  KeptValues m_Activated;
  std::optional<Values> m_Fetched;
  std::optional<FileStamp> m_RefusedStamp;
  std::function<void(const ConfigUpdate&)> m_Listener;
  RoutineHandle m_Watch;
};

}  // namespace sumweave
