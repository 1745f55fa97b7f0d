#pragma once

#include <string>

// What the game hands over to the device: mails, web pages, and its own end.
namespace sumweave::NativeUtil {

void ApplicationExit();
// Each opens a mail to the feedback address, with a report on the device.
void SendEmail();
void SendTranslateEmail();
std::string GetCountry();

// Each opens its page in the browser.
void PrivacyPolicy();
void TermsOfUse();
void SubscriptionManage();

}  // namespace sumweave::NativeUtil
