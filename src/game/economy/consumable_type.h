#pragma once

namespace sumweave {

// The kinds of things a player holds. Their values are stored, so a new member goes at the end.
enum class CurrencyType { Coin };
enum class PropType { Hint };
enum class HeartType { Ticket };
enum class ScoreType { DoctoralHat };

}  // namespace sumweave
