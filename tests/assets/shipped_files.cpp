/*
 * Finds and reads shipped assets and searches the game's sources, so that the asset tests can
 * compare the two. Problems are reported as expectations, which do not stop the caller: it goes on
 * with an empty or partial result.
 */
#include "shipped_files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/core/files.h"

namespace sumweave {
namespace {

// Binary mode leaves a carriage return at the end of its line on every platform, where the callers
// can see it. A final line feed adds no empty line.
std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  EXPECT_TRUE(stream) << file;
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::set<std::string> AssetNames(std::string_view folder, std::string_view extension) {
  const std::filesystem::path root = AssetPath(folder);
  std::set<std::string> names;
  for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(root)) {
    // The extension is compared with its dot. Below the root, "a/b.svg" becomes "a/b".
    if (file.extension() == extension) names.insert(file.lexically_relative(root).replace_extension());
  }
  EXPECT_FALSE(names.empty()) << root;
  return names;
}

std::vector<std::string> AssetLines(std::string_view path) { return Lines(AssetPath(path)); }

std::map<std::string, std::string> TextsOf(std::string_view languageCode) {
  constexpr std::string_view kSeparator = " = ";
  std::map<std::string, std::string> texts;
  for (const std::string& line : AssetLines(fmt::format("Languages/{}.txt", languageCode))) {
    if (line.empty() || line.starts_with('#')) continue;
    // Splits at the first separator, so a text may contain it again: "a = b = c" gives the term
    // "a" and the text "b = c".
    const size_t split = line.find(kSeparator);
    const bool isAdded = split != std::string::npos &&
                         texts.emplace(line.substr(0, split), line.substr(split + kSeparator.size())).second;
    EXPECT_TRUE(isAdded) << languageCode << ": " << line;
  }
  return texts;
}

std::set<std::string> FindInSources(const std::string& pattern) {
  const std::regex expression(pattern);
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SUMWEAVE_SOURCE_DIR)) {
    if (!entry.is_regular_file()) continue;
    for (const std::string& line : Lines(entry.path())) {
      // Lines without a quote are skipped before the costly regex, so a pattern has to aim at
      // string literals that stand on one line.
      if (line.starts_with("#include") || line.find('"') == std::string::npos) continue;
      for (std::sregex_token_iterator match(line.begin(), line.end(), expression, 1), end; match != end;
           ++match) {
        found.insert(*match);
      }
    }
  }
  return found;
}

}  // namespace sumweave
