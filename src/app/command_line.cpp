/*
 * Reads arguments against the options and flags registered beforehand, and parses screen sizes.
 * Read hands each value to its option's callback and stops at the first error, returning its
 * message; nullopt means that all were taken. Callbacks that ran before the error keep their
 * effect.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include "common/number_text.h"

namespace sumweave {

void CommandLine::AddOption(std::string name, std::function<bool(std::string_view)> take) {
  m_Options.push_back({std::move(name), true, std::move(take)});
}

void CommandLine::AddFlag(std::string name, bool& isGiven) {
  // Holds isGiven by reference, so it must outlive the calls to Read. The assignment yields true,
  // so a flag is never refused.
  m_Options.push_back({std::move(name), false, [&isGiven](std::string_view) { return isGiven = true; }});
}

std::optional<std::string> CommandLine::Read(std::span<const char* const> arguments) const {
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view argument = *next++;
    // For --size=540x960 the name is --size; without an equals sign, find gives npos and the name
    // is the whole argument.
    const std::string_view name = argument.substr(0, argument.find('='));
    const bool isJoined = name.size() < argument.size();
    const auto option = std::ranges::find(m_Options, name, &Option::name);
    if (option == m_Options.end() || (isJoined && !option->hasValue))
      return fmt::format("unknown option {}", argument);

    std::string_view value;
    if (isJoined) {
      value = argument.substr(name.size() + 1);
    } else if (option->hasValue && next != arguments.end()) {
      value = *next++;
    }
    if (option->hasValue && value.empty()) return fmt::format("{} needs a value", name);
    if (!option->take(value)) return fmt::format("{} cannot be {}", name, value);
  }
  return std::nullopt;
}

std::optional<Vec2Int> ParseScreenSize(std::string_view text) {
  constexpr int kShortestSide = 64;
  constexpr int kLongestSide = 8192;
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  // Text that does not parse becomes 0, which the lower bound then turns away.
  const Vec2Int size{ParseInt(text.substr(0, cross)).value_or(0),
                     ParseInt(text.substr(cross + 1)).value_or(0)};
  if (std::min(size.x, size.y) < kShortestSide || std::max(size.x, size.y) > kLongestSide)
    return std::nullopt;
  return size;
}

}  // namespace sumweave
