#pragma once

#include <functional>
#include <string>

#include "services/service_params.h"

namespace sumweave {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };

// The analytics and crash-reporting service.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Nothing else may be called until the answer is `Available`.
  virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  virtual std::string AppId() const = 0;
  virtual void EnableCollection() = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;

  virtual void LogEvent(const std::string& name, const ServiceParams& params) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void ReportException(const std::string& message) = 0;
};

}  // namespace sumweave
