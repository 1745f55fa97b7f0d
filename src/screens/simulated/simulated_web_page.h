#pragma once

#include "services/local/page_view.h"

namespace sumweave {

// Shows the local web view's pages, above the game.
class SimulatedWebPage final : public PageView {
 public:
  void Show(const TextPage& page, Action onClosed) override;
};

}  // namespace sumweave
