/*
 * Passes requests from the screens on to the engine, the device and the Nuvolo classes, and keeps
 * no state of its own.
 */
#include "game/frame/native_util.h"

#include "engine/core/engine.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/status/feedback_mail.h"
#include "nuvolo/status/status_manager.h"

namespace sumweave::NativeUtil {

using Nuvolo::NuvoloSettings;

void ApplicationExit() { Engine::Get().RequestQuit(); }

void SendEmail() { Nuvolo::StatusManager::Feedback(); }

void SendTranslateEmail() {
  Nuvolo::SendFeedbackMail(
      fmt::format("[Translation] {0} Volunteer activity ", TheDevice().Facts().productName), 3);
}

std::string GetCountry() { return Nuvolo::StatusManager::GetCountry(); }

// These three read their address from the settings at each call, so a changed setting counts from
// the next call on.
void PrivacyPolicy() { TheDevice().OpenUrl(NuvoloSettings::Instance().PrivacyPolicyUrl); }
void TermsOfUse() { TheDevice().OpenUrl(NuvoloSettings::Instance().TermsOfServiceUrl); }
void SubscriptionManage() { TheDevice().OpenUrl(NuvoloSettings::Instance().SubscriptionManageUrl); }

}  // namespace sumweave::NativeUtil
