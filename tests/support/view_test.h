#pragma once

#include "common/event_manager.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "game/frame/ui_manager.h"
#include "game/publishing/game_manager.h"
#include "nuvolo/privacy/privacy_manager.h"
#include "screens/kit/stage_templates.h"
#include "screens/offers/offer_templates.h"
#include "support/game_play.h"
#include "support/services_test.h"
#include "support/touches.h"

namespace sumweave {

// The fixture of tests of single views: the managers and services are up, as they are after the loading
// screen, and the stage is empty.
class ViewTest : public ServicesTest {
 protected:
  ViewTest() {
    Kit::RegisterStageTemplates();
    RegisterOfferTemplates();
    Prefs().SetInt(Nuvolo::PrivacyManager::PrivacyPolicyShown, 1);
    GamePlay::StartManagers();
    GameManager::Instance().InitMore();
    GameManager::Instance().InitSDK([] {});
    Wait(2, 0.05);
  }

  static Node& Root() { return TheStage().Root(); }

  // The first node of that name that a touch would reach.
  static Node* Tappable(std::string_view name) {
    for (const NodeReport& report : InspectStage()) {
      if (report.isTappable && report.node->Name() == name) return &*report.node;
    }
    return nullptr;
  }

  void Tap(std::string_view name) {
    const Node* node = Tappable(name);
    ASSERT_TRUE(node) << name << " can't be tapped";
    TapAt(*this, node->WorldPosition() * TheStage().UnitsPerWorldUnit());
  }

  // Watches the video that has just been asked for to its end, and closes it.
  void WatchVideo() {
    Wait(LocalAdNetwork::kVideoSeconds + 1);
    ASSERT_TRUE(Services().ads.network.AdOnScreen());
    Services().ads.network.CloseAd();
    Settle();
  }

  static bool IsOpen(auto popup) { return UIManager::Instance().GetUI(UIPath::GetPath(popup)) != nullptr; }

  // Collects the value lists of the event from now on.
  static std::shared_ptr<const std::vector<BoxedList>> Record(std::string_view eventName) {
    auto raises = std::make_shared<std::vector<BoxedList>>();
    EventManager::Instance().RegisterEvent(
        eventName, EventManager::Instance(),
        [raises](const EventInfo& info) { raises->push_back(info.ValueList); });
    return raises;
  }
};

}  // namespace sumweave
