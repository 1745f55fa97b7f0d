#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levelgen/grader.h"

namespace sumweave::levelgen {

struct GradedLevel {
  int level = 0;
  int levelType = 0;
  int tiles = 0;
  Grade grade;
};

struct GradedFile {
  int modeType = 0;
  std::vector<GradedLevel> levels;
};

// Grades the four level files under `root`. Absent, with a message, when one is missing or has a level
// that the grader cannot solve.
std::optional<std::vector<GradedFile>> GradeLevelFiles(const std::filesystem::path& root);

// A table in Markdown of what each kind of level asks, and how the main modes climb.
std::string SummariseGrades(const std::vector<GradedFile>& files);

// An SVG picture of the work per level across the relax, expert and daily files.
std::string ChartWork(const std::vector<GradedFile>& files);

}  // namespace sumweave::levelgen
