#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sumweave {

enum class FetchTaskEnd { Completed, Canceled, Faulted };
enum class FetchStatus { Success, Pending, Invalid, Throttled, Error };

struct FetchResult {
  FetchTaskEnd taskEnd = FetchTaskEnd::Completed;
  FetchStatus status = FetchStatus::Success;
  std::string fetchTime;
  std::string throttledUntil;
};

struct ConfigUpdate {
  std::vector<std::string> updatedKeys;
  std::optional<std::string> error;
};

// The remote-configuration service. Every value is a text. Fetched values count once they are activated,
// and stay for later launches.
class RemoteConfigService {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  virtual ~RemoteConfigService() = default;

  virtual void SetDefaults(Values defaults, std::function<void()> onFinished) = 0;
  // Always asks the server, however recent the last answer is.
  virtual void Fetch(std::function<void(const FetchResult&)> onFinished) = 0;
  virtual void Activate(std::function<void(bool succeeded)> onFinished) = 0;
  // The listener hears of changes on the server, which are then fetched and wait to be activated.
  virtual void SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) = 0;

  // The activated value, else the registered default, else nothing.
  virtual std::optional<std::string> GetValue(std::string_view key) const = 0;
  virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace sumweave
