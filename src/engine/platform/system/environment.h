#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/device.h"

namespace sumweave {

// Empty when it isn't set.
std::string_view EnvironmentVariable(const char* name);

// The machine's name and system, and the language and country of the player's locale.
DeviceFacts ReadDeviceFacts();

// The folder that holds the running program.
std::filesystem::path ProgramFolder();
// `$XDG_DATA_HOME`, or its default. Absent for a user with no home.
std::optional<std::filesystem::path> UserDataFolder();

}  // namespace sumweave
