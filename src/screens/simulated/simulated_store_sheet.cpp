/*
 * Shows a product with its price above the game and reports whether the player confirmed or
 * cancelled. Show assembles a new sheet on each call and the class keeps no handle to it, so it is
 * the sheet's own two buttons that destroy it.
 */
#include "screens/simulated/simulated_store_sheet.h"

#include "engine/core/stage.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

struct SheetButtons {
  ButtonTouchEffect* confirm = nullptr;
  ButtonTouchEffect* cancel = nullptr;
};

SheetButtons BuildSheet(Node& root, const StoreProduct& product) {
  root.Stretch().Add<TouchArea>();
  AddFill(In(root).Fill(), kScrim);
  Node& body = AddDialogFrame(root, "k_simulated_store", Leaving::ByChoice).body;

  Node& item = AddCard(In(body, "Product").Height(150));
  AddText(In(item, "TitleText").Left(kCardPadding).Width(440), kHeading.Left())
      .SetPlainText(product.localizedTitle);
  AddText(In(item, "PriceText").Right(kCardPadding).Width(230), kNumber.Sized(54).Right())
      .SetPlainText(product.localizedPriceString);
  AddParagraph(body, "k_simulated_store_des");

  return {AddButton(In(body, "StoreConfirm"), kTeal, "k_simulated_store_confirm"),
          AddButton(In(body, "StoreCancel"), kCream, "k_simulated_store_cancel")};
}

}  // namespace

void SimulatedStoreSheet::Show(const StoreProduct& product,
                               std::function<void(bool isConfirmed)> onAnswered) {
  // Filled in by the builder while Assemble runs, which has to happen before the listeners are
  // added below.
  SheetButtons buttons;
  Node& sheet = TheStage().Overlay().Assemble("SimulatedStore",
                                              [&](Node& root) { buttons = BuildSheet(root, product); });
  const auto answerWith = [&](bool isConfirmed) {
    // `sheet` refers to the node itself and so outlives this call, while each button gets its own
    // copy of `onAnswered`.
    return sheet.Guard([&sheet, onAnswered, isConfirmed] {
      sheet.Destroy();
      Call(onAnswered, isConfirmed);
    });
  };
  buttons.confirm->AddListener(answerWith(true));
  buttons.cancel->AddListener(answerWith(false));
}

}  // namespace sumweave
