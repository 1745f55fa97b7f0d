#pragma once

#include <limits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/tween.h"

namespace sumweave {

class Label;

// Stands above every popup for as long as progress can't be saved, says why, and leaves once a commit has
// gone through. It never takes a touch. It rests where it hides nothing that a player needs: at the foot of
// the screen; higher while the home screen's tabs are in sight, over their pictures, so that their names stay
// readable; and on a page, smaller, over the title between the page's round buttons.
class SaveNotice : public Component {
 public:
  static constexpr char kTemplatePath[] = "UI/SaveNotice";

  // Set by the template.
  Label* m_MessageText = nullptr;
  // How far its foot rests above where the template put it, on the home screen.
  float m_RiseOnHome = 0;
  // On a page: how far below the top of the screen its middle rests, and at what scale.
  float m_TitleBarMiddle = 0;
  float m_ScaleOverTitle = 1;

  // Under an ad, too.
  bool RunsWhilePaused() const override { return true; }

 private:
  enum class Place { Foot, OverTabs, OverTitle };

  void OnCreate() override;
  // While it is shown: follows what the screen shows. It never asks for a frame.
  void OnUpdate(float deltaTime) override;
  double IdleSeconds() const override { return std::numeric_limits<double>::infinity(); }
  void Refresh();
  static Place WhereToRest();
  // Where its foot rests, and its scale, in `place`.
  std::pair<float, float> Resting(Place place) const;
  void MoveTo(Place place);

  Sequence m_Ani;
  bool m_IsShown = false;
  float m_RestingY = 0;
  Place m_Place = Place::Foot;
  bool m_IsPlaced = false;  // since it was last shown
};

}  // namespace sumweave
