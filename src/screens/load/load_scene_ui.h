#pragma once

#include "game/frame/scene_ui_base.h"

namespace sumweave {

class Image;
class Label;

// The first screen. Behind its progress bar it starts the managers, the bundles and the publisher's services,
// in that order, and then goes on to the tutorial or to Home.
class LoadSceneUI : public SceneUIBase {
 public:
  void InitUI() override;
  void ShowUI() override;
  void OnShowOver() override { StartRoutine(PlayProgressAni()); }

  // Set by the template.
  Image* m_ProgressImage = nullptr;
  Label* m_ProgressText = nullptr;

 private:
  Routine PlayProgressAni();
  void ShowProgress(float percent);
  static void OnCommonLoaded();
  static void JumpScene();
};

}  // namespace sumweave
