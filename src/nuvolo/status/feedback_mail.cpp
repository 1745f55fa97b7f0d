#include "nuvolo/status/feedback_mail.h"

#include "engine/core/engine.h"
#include "nuvolo/sdk/nuvolo_settings.h"
#include "nuvolo/sdk/uri.h"

namespace sumweave::Nuvolo {
namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"de", "German"},  {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
    {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"},
};

// The code itself for a language that the game does not speak.
std::string_view LanguageName(std::string_view code) {
  for (const auto& [knownCode, name] : kLanguageNames) {
    if (knownCode == code) return name;
  }
  return code;
}

std::string DeviceReport() {
  const DeviceFacts& facts = TheDevice().Facts();
  return fmt::format(
      "----------------------\nVersion: {}\nCountry: {}\nLanguage: {}\nDevice: {}\nOS: {}\n"
      "Screen: {} x {} @ {}Hz\n",
      facts.appVersion, facts.country, LanguageName(facts.language), facts.deviceName, facts.operatingSystem,
      facts.screenSize.x, facts.screenSize.y, facts.refreshRate);
}

}  // namespace

void SendFeedbackMail(std::string_view subject, int blankLines) {
  const std::string body = std::string(blankLines, '\n') + DeviceReport();
  // Encoded one by one, so that an "&" in a device's name cannot add a recipient or cut the report short.
  TheDevice().OpenUrl(fmt::format("mailto:{}?subject={}&body={}", NuvoloSettings::Instance().FeedbackAddress,
                                  PercentEncode(subject), PercentEncode(body)));
}

}  // namespace sumweave::Nuvolo
