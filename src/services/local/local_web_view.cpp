/*
 * Shows the shipped privacy and terms pages in a view, and falls back to the device's browser.
 * Both public methods go through Open, which reads the page, parses it into a title and sections,
 * and passes on what to do on closing.
 */
#include "services/local/local_web_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "common/split_util.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"

namespace sumweave {
namespace {

constexpr char kPrivacyPage[] = "privacy.md";
constexpr char kTermsPage[] = "terms.md";
constexpr char kFallbackLanguage[] = "en";

// The page in the device's language, as a web site would answer it, else in English.
std::optional<std::string> ReadPage(std::string_view name) {
  const std::string& language = TheDevice().Facts().language;
  // The code becomes a folder name, so only lowercase letters are accepted: "de" is looked up,
  // while "pt-BR" goes straight to English.
  const bool isPlainCode =
      !language.empty() && std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
  if (isPlainCode) {
    if (auto page = ReadAsset(fmt::format("Pages/{}/{}", language, name))) return page;
  }
  return ReadAsset(fmt::format("Pages/{}/{}", kFallbackLanguage, name));
}

// "# " begins the title and "## " a section, whose lines run together as one paragraph.
TextPage ParsePage(std::string_view markdown) {
  TextPage page;
  for (const std::string_view line : SplitUtil::SplitViews(markdown, '\n')) {
    // A section line doesn't match this, since its second character is '#' and not a space.
    if (line.starts_with("# ")) {
      page.title = line.substr(2);
    } else if (line.starts_with("## ")) {
      page.sections.push_back({.heading = std::string(line.substr(3))});
    } else if (!page.sections.empty()) {
      // The lines "## A", "b" and "c" give the heading "A" with the text "b c". Text before the
      // first section is dropped.
      std::string& text = page.sections.back().text;
      text.append(text.empty() ? "" : " ").append(line);
    }
  }
  return page;
}

}  // namespace

void LocalWebView::OpenWebView(const std::string& url, bool isPrivacyPolicy) {
  Open(url, isPrivacyPolicy ? kPrivacyPage : kTermsPage, nullptr);
}

void LocalWebView::ShowPrivacyDialog(const std::string&, const std::string&, const std::string& privacyUrl,
                                     std::function<void(const std::string& function)> onEvent) {
  // The agreement is sent through Answer, so `onEvent` runs a frame after the page closes and not
  // inside the view's callback.
  Open(privacyUrl, kPrivacyPage, Guard([this, onEvent] { Answer(onEvent, kPositiveAnswer); }));
}

void LocalWebView::Open(const std::string& url, std::string_view asset, Action onClosed) {
  const auto markdown = ReadPage(asset);
  if (m_View && markdown) return m_View->Show(ParsePage(*markdown), std::move(onClosed));
  TheDevice().OpenUrl(url);
  // The browser doesn't tell when its page is closed, so this counts as closed at once, and a
  // privacy dialog is answered as agreed.
  Call(std::move(onClosed));
}

}  // namespace sumweave
