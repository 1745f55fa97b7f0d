#pragma once

namespace sumweave {

enum class RankType {
  DoctoralHat,  // The weekly hat board, with its all-time board.
  Battle,       // The monthly battle board.
};

}  // namespace sumweave
