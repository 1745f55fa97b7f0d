#pragma once

#include "services/local/store_sheet_view.h"

namespace sumweave {

// The local store's payment sheet. It lies above the game and is none of its popups, like a real one.
class SimulatedStoreSheet final : public StoreSheetView {
 public:
  void Show(const StoreProduct& product, std::function<void(bool isConfirmed)> onAnswered) override;
};

}  // namespace sumweave
