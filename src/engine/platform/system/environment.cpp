/*
 * Facts about the machine and the user are gathered here from the environment, `uname` and the
 * files that Linux keeps under /sys and /proc. ReadDeviceFacts puts the locale together from
 * several variables, each read through EnvironmentVariable and cut up by ParseLocale. Nothing here
 * reports an error: what can't be read becomes a default, an empty value or an absent one.
 */
#include "engine/platform/system/environment.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <utility>

namespace sumweave {
namespace {

// The first that is set wins. Only the first may hold a list, of which the head counts.
constexpr const char* kLocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

struct Locale {
  std::string_view language;
  std::string_view country;
};

// Reads "de", "pt_BR.UTF-8" or "fr_CA:fr". "C" and "POSIX" name neither a language nor a country.
Locale ParseLocale(std::string_view name) {
  name = name.substr(0, name.find_first_of(":.@"));
  const std::size_t separator = name.find_first_of("_-");
  const std::string_view language = name.substr(0, separator);
  // With no separator, npos + 1 would wrap to 0 and make the whole name the country.
  const std::string_view country = separator == std::string_view::npos ? "" : name.substr(separator + 1);
  const auto isCode = [](std::string_view code, char first, char last) {
    return code.size() >= 2 && code.size() <= 3 &&
           std::ranges::all_of(code, [&](char c) { return c >= first && c <= last; });
  };
  // "C" is too short for a code and "POSIX" too long, so both give "en" and no country.
  return {isCode(language, 'a', 'z') ? language : "en", isCode(country, 'A', 'Z') ? country : ""};
}

std::string MachineModel() {
  std::string model;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? "Desktop" : model;
}

}  // namespace

std::string_view EnvironmentVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

DeviceFacts ReadDeviceFacts() {
  DeviceFacts facts{.deviceName = MachineModel()};
  if (utsname system{}; uname(&system) == 0)
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);

  bool hasLanguage = false;
  for (const char* variable : kLocaleVariables) {
    const std::string_view value = EnvironmentVariable(variable);
    if (value.empty()) continue;
    const Locale locale = ParseLocale(value);
    // The first variable that is set decides the language, even when that falls back to "en". The
    // country may still come from a later one: LANGUAGE=de with LANG=de_AT.UTF-8 gives "de" and
    // "AT".
    if (!std::exchange(hasLanguage, true)) facts.language = locale.language;
    if (facts.country.empty()) facts.country = locale.country;
  }
  return facts;
}

std::filesystem::path ProgramFolder() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

std::optional<std::filesystem::path> UserDataFolder() {
  if (const std::filesystem::path folder = EnvironmentVariable("XDG_DATA_HOME"); folder.is_absolute())
    return folder;
  if (const std::filesystem::path home = EnvironmentVariable("HOME"); !home.empty())
    return home / ".local/share";
  return std::nullopt;
}

}  // namespace sumweave
