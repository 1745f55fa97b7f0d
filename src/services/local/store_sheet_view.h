#pragma once

#include <functional>

#include "engine/core/object.h"
#include "services/store_service.h"

namespace sumweave {

// What the local store shows in place of the app store's payment sheet.
class StoreSheetView : public Object {
 public:
  // Goes away by itself when the player answers, and reports the answer once.
  virtual void Show(const StoreProduct& product, std::function<void(bool isConfirmed)> onAnswered) = 0;
};

}  // namespace sumweave
