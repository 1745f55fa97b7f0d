#pragma once

#include <filesystem>

namespace sumweave::levelgen {

// Prints what the level files in `root` offer beyond their rules: how soon a figure comes back, turned or
// not; how often the trite facts occur; how many facts battle draws on; and how much the tray gives away.
// False when a file cannot be read.
bool PrintSurvey(const std::filesystem::path& root);

}  // namespace sumweave::levelgen
