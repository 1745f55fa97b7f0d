#pragma once

#include "game/publishing/game_manager.h"
#include "support/bare_templates.h"
#include "support/game_play.h"
#include "support/services_test.h"

namespace sumweave {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The game's managers and the publisher's services, started as the loading screen starts them.
class PublishingTest : public ServicesTest {
 protected:
  static constexpr double kDay = 24 * 3600;

  void Start() {
    RegisterBareTemplates();
    GameManager::Instance();
    GamePlay::StartManagers();
    GameManager::Instance().InitSDK(nullptr);
    Settle();
    UIManager::Instance().CloseAllShowUI();
  }
  void Restart(double secondsAway = 0) {
    RelaunchWithServices(secondsAway);
    Start();
  }
};

}  // namespace sumweave
