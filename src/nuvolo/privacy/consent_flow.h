#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"

namespace sumweave::Nuvolo {

// Asks the consent service until ads may be requested, waiting 2, 4, ... 64 seconds after each failure. A
// form that is dismissed with neither consent nor an error ends the flow without a result.
class ConsentFlow : public Object {
 public:
  enum class ResultCode { SUCCESS, FAIL, FORM_FAIL };

  struct RequestResult {
    ResultCode Code = ResultCode::FAIL;
    std::string Message;
  };

  void InitializeGoogleUMPFlow(const Action& onComplete);

 private:
  struct Attempt {
    Action onComplete;
    bool isDone = false;
  };
  // The service's answers share an attempt, and may still come after its success has been reported.
  using AttemptPtr = std::shared_ptr<Attempt>;

  void UpdateConsentInfo(const AttemptPtr& attempt);
  void ShowFormIfRequired(const AttemptPtr& attempt);
  // Reports a success if ads may be requested and the attempt has not reported one.
  bool TrySucceed(Attempt& attempt, const std::string& message);
  void Report(const Attempt& attempt, const RequestResult& result);
  void OnResult(const RequestResult& result, const Action& onComplete);

  int m_RetryAttempt = 0;
};

}  // namespace sumweave::Nuvolo
