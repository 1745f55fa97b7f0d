#pragma once

#include <string>
#include <vector>

#include "levelgen/equation.h"
#include "levelgen/figure.h"

namespace sumweave::levelgen {

// A level in the making: a figure, its numbers, and which of them are blanks.
struct Draft {
  struct Number {
    int value = 0;  // 0 until it is chosen
    bool isBlank = false;
    std::vector<int> lines;
  };

  struct Line {
    Stroke stroke;
    std::vector<int> numbers;
    Equation equation;
  };

  explicit Draft(const Figure& figure);

  int CountBlanks(const Line& line) const;
  // The lines as a level string lists them.
  std::string LinesText() const;

  // Each refers to the other by index.
  std::vector<Number> numbers;
  std::vector<Line> lines;
};

}  // namespace sumweave::levelgen
