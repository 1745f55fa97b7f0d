#pragma once

namespace sumweave {

// The screens in the order of the book's pages: a change to a later one turns the page forward.
enum class GameScene { Load, Guide, Home, Game };

}  // namespace sumweave
