#pragma once

#include <functional>
#include <string>

namespace sumweave {

// Pages and prompts that the platform shows inside the app.
class WebViewService {
 public:
  static constexpr char kPositiveAnswer[] = "OnPositiveButtonClicked";
  static constexpr char kNegativeAnswer[] = "OnNegativeButtonClicked";

  virtual ~WebViewService() = default;

  // Any page that is not the privacy policy is the terms of service.
  virtual void OpenWebView(const std::string& url, bool isPrivacyPolicy) = 0;

  // The platform's own privacy prompt. It ends with one of the two answers.
  virtual void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                 const std::string& privacyUrl,
                                 std::function<void(const std::string& function)> onEvent) = 0;
};

}  // namespace sumweave
