#pragma once

#include "services/local/local_service.h"
#include "services/local/page_view.h"
#include "services/web_view_service.h"

namespace sumweave {

// Stands in for the web view: it shows the privacy and terms pages that ship with the game. Without a view,
// or without the page, the address goes to the system's browser.
class LocalWebView final : public LocalService, public WebViewService {
 public:
  void SetView(PageView& view) { m_View = view; }

  void OpenWebView(const std::string& url, bool isPrivacyPolicy) override;
  // Shows the privacy page; closing it counts as agreeing.
  void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                         const std::string& privacyUrl,
                         std::function<void(const std::string& function)> onEvent) override;

 private:
  void Open(const std::string& url, std::string_view asset, Action onClosed);

  Handle<PageView> m_View;
};

}  // namespace sumweave
