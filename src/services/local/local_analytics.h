#pragma once

#include "services/analytics_service.h"
#include "services/local/analytics_log.h"
#include "services/local/local_service.h"

namespace sumweave {

// Stands in for analytics and crash reports. Ids, properties and reports are logged as events of their own.
class LocalAnalytics final : public LocalService, public AnalyticsService {
 public:
  explicit LocalAnalytics(AnalyticsLog& log) : m_Log(log) {}

  void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
    if (script.status) Answer(std::move(onChecked), *script.status);
  }
  std::string AppId() const override { return TheDevice().Facts().appIdentifier; }
  void EnableCollection() override { m_IsCollecting = true; }
  // The system's own crash handling stays in place.
  void ReportUncaughtExceptionsAsFatal() override {}

  void LogEvent(const std::string& name, const ServiceParams& params) override {
    if (m_IsCollecting) m_Log.Write("analytics", name, params);
  }
  void SetUserId(const std::string& userId) override { LogEvent("user_id", {{"id", userId}}); }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    LogEvent("user_property", {{name, value}});
  }
  void ReportException(const std::string& message) override {
    LogEvent("app_exception", {{"message", message}});
  }

  struct Script {
    // Without one, the check is never answered.
    std::optional<DependencyStatus> status = DependencyStatus::Available;
  } script;

 private:
  AnalyticsLog& m_Log;
  bool m_IsCollecting = false;
};

}  // namespace sumweave
