#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "levelgen/equation.h"

namespace sumweave::levelgen {

// The ways of working out where a tile goes, from the easiest. grader.cpp explains each with a board.
enum class Technique { LoneBlank, Line, Crossing, Carried, Trial };
inline constexpr int kTechniqueCount = 5;

// A board as the grader sees it: numbers, some of them blanks, and the lines that run through them.
struct Puzzle {
  struct Number {
    int value = 0;  // a blank's answer
    bool isBlank = false;
  };

  struct Line {
    Equation equation;  // its length and operators; the numbers come from `numbers`
    std::array<int, Equation::kMaxLength> numbers{};  // by place, indices into `Puzzle::numbers`
  };

  std::vector<Number> numbers;
  std::vector<Line> lines;
};

// What solving a board took.
struct Grade {
  std::array<int, kTechniqueCount> placements{};  // by the technique that found each tile's place
  // The values tried in blanks along the way; a lone blank costs one.
  int work = 0;

  Technique Hardest() const;
  // The placements that needed more than `technique`.
  int Beyond(Technique technique) const;
  // The placements that needed `technique` or more.
  int AtLeast(Technique technique) const;
};

// What the grader may spend on a board before it gives up.
struct GradeLimit {
  Technique deepest = Technique::Trial;
  int work = std::numeric_limits<int>::max();
};

// Places one tile at a time, always by the easiest technique that finds a place. Absent when that takes
// more than `limit` allows, or when even a trial finds no tile's place; a board that it solves has only
// the one solution.
std::optional<Grade> GradePuzzle(const Puzzle& puzzle, GradeLimit limit = {});

}  // namespace sumweave::levelgen
