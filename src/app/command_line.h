#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace sumweave {

// The exit code after a mistake on the command line.
inline constexpr int kUsageError = 2;

// Reads a program's options. A value follows its option, as the next argument or after "=".
class CommandLine {
 public:
  // `take` returns whether the value is a good one.
  void AddOption(std::string name, std::function<bool(std::string_view value)> take);
  void AddFlag(std::string name, bool& isGiven);

  // Returns the first mistake, if there is one. The program's name is not among the arguments.
  std::optional<std::string> Read(std::span<const char* const> arguments) const;

 private:
  struct Option {
    std::string name;
    bool hasValue;
    std::function<bool(std::string_view)> take;
  };

  std::vector<Option> m_Options;
};

// Reads "540x960", within the bounds of what a screen can be.
std::optional<Vec2Int> ParseScreenSize(std::string_view text);

}  // namespace sumweave
