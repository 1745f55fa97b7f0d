#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace sumweave {

// Every file with the extension below an asset folder, as its path from there without the extension.
std::set<std::string> AssetNames(std::string_view folder, std::string_view extension);

// The lines of a text asset, empty ones included. Fails the test when the asset is missing.
std::vector<std::string> AssetLines(std::string_view path);

// A language's texts by term. Fails the test on a malformed line or a repeated term.
std::map<std::string, std::string> TextsOf(std::string_view languageCode);

// What the first group of `pattern` matches anywhere in the game's sources, #include lines aside.
std::set<std::string> FindInSources(const std::string& pattern);

}  // namespace sumweave
