#pragma once

#include <array>
#include <optional>

namespace sumweave::levelgen {

enum class Operator { Plus, Minus, Times, Divide };
inline constexpr int kOperatorCount = 4;

constexpr bool BindsTightly(Operator op) { return op == Operator::Times || op == Operator::Divide; }

// One operation of an equation.
struct Step {
  int left = 0;
  Operator op = Operator::Plus;
  int right = 0;

  // Absent when a division leaves a remainder.
  constexpr std::optional<int> Result() const {
    switch (op) {
      case Operator::Plus: return left + right;
      case Operator::Minus: return left - right;
      case Operator::Times: return left * right;
      case Operator::Divide: break;
    }
    return left % right == 0 ? std::optional(left / right) : std::nullopt;
  }
};

// "a + b = c" or "a + b * c = d", with any operators.
struct Equation {
  static constexpr int kMaxLength = 4;

  int length = 0;                         // in numbers
  std::array<int, kMaxLength> numbers{};  // the result comes last
  std::array<Operator, kMaxLength - 2> operators{};

  constexpr bool IsLong() const { return length == kMaxLength; }
  // Whether the second operator is worked out before the first.
  constexpr bool NeedsPrecedence() const {
    return IsLong() && !BindsTightly(operators[0]) && BindsTightly(operators[1]);
  }

  constexpr Step FirstStep() const {
    const int at = NeedsPrecedence() ? 1 : 0;
    return {numbers[at], operators[at], numbers[at + 1]};
  }
  // Only a long equation has one.
  constexpr Step SecondStep(int firstResult) const {
    return NeedsPrecedence() ? Step{numbers[0], operators[0], firstResult}
                             : Step{firstResult, operators[1], numbers[2]};
  }

  constexpr std::optional<int> LeftSide() const {
    const auto first = FirstStep().Result();
    return first && IsLong() ? SecondStep(*first).Result() : first;
  }
  constexpr bool Holds() const { return LeftSide() == numbers[length - 1]; }
};

}  // namespace sumweave::levelgen
