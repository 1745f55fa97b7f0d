/*
 * Runs one consent attempt through two steps, updating the consent information and then showing a
 * form if one is required, and checks after each whether ads may be requested. Outcomes go through
 * Report to OnResult on the main thread, which either runs the completion or schedules a new
 * attempt. The shared Attempt keeps its success from being reported twice.
 */
#include "nuvolo/privacy/consent_flow.h"

#include <algorithm>

#include "common/enum_util.h"
#include "engine/core/engine.h"
#include "nuvolo/privacy/privacy_manager.h"
#include "nuvolo/sdk/nuvo_logger.h"
#include "nuvolo/status/status_manager.h"
#include "services/consent_service.h"

namespace sumweave::Nuvolo {
namespace {

constexpr int kMaxRetryExponent = 6;

using Error = std::optional<std::string>;

ConsentService& Consent() { return Service<ConsentService>(); }

}  // namespace

void ConsentFlow::InitializeGoogleUMPFlow(const Action& onComplete) {
  NuvoLogger::Log(PrivacyManager::TAG, fmt::format("InitializeGoogleUMPFlow {}", m_RetryAttempt));
  UpdateConsentInfo(std::make_shared<Attempt>(Attempt{onComplete}));
}

void ConsentFlow::UpdateConsentInfo(const AttemptPtr& attempt) {
  Consent().UpdateConsentInfo(Guard([this, attempt](const Error& error) {
    // Permission is checked before the error, so a failed update does no harm when ads may be
    // requested anyway. An attempt that is already done still goes on to the form, but reports
    // nothing more.
    if (TrySucceed(*attempt, "First success, no form")) return;
    if (error && !attempt->isDone) return Report(*attempt, {ResultCode::FAIL, *error});
    ShowFormIfRequired(attempt);
  }));
  // Consent kept from an earlier run can already be enough, so ads need not wait for the update's
  // answer.
  TrySucceed(*attempt, "Previous success");
}

void ConsentFlow::ShowFormIfRequired(const AttemptPtr& attempt) {
  Consent().ShowConsentFormIfRequired(Guard([this, attempt](const Error& error) {
    if (TrySucceed(*attempt, "Consent form success")) return;
    if (error && !attempt->isDone) Report(*attempt, {ResultCode::FORM_FAIL, *error});
  }));
}

bool ConsentFlow::TrySucceed(Attempt& attempt, const std::string& message) {
  if (attempt.isDone || !Consent().CanRequestAds()) return false;
  attempt.isDone = true;
  Report(attempt, {ResultCode::SUCCESS, message});
  return true;
}

void ConsentFlow::Report(const Attempt& attempt, const RequestResult& result) {
  // The result and the completion are copied into the task, which therefore does not depend on the
  // attempt staying alive.
  StatusManager::ContinueWithOnMainThread(
      *this, [this, result, onComplete = attempt.onComplete] { OnResult(result, onComplete); });
}

void ConsentFlow::OnResult(const RequestResult& result, const Action& onComplete) {
  NuvoLogger::Log(PrivacyManager::TAG, fmt::format("InitializeGoogleUMPFlow result: {}, message: {}",
                                                   EnumName(result.Code), result.Message));
  if (result.Code == ResultCode::SUCCESS) {
    Call(onComplete);
    m_RetryAttempt = 0;
    return;
  }
  // The count is raised before the shift: the first failure waits 1 << 1 = 2 seconds, the third 8,
  // and from the sixth on the exponent stays at 6. A success sets the count back to 0.
  const int delaySeconds = 1 << std::min(++m_RetryAttempt, kMaxRetryExponent);
  const auto retry = [this, onComplete] { InitializeGoogleUMPFlow(onComplete); };
  StatusManager::Invoke(*this, retry, static_cast<float>(delaySeconds));
}

}  // namespace sumweave::Nuvolo
