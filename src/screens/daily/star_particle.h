#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {

class Image;

// A short twinkle of a few stars around what has just become worth a tap.
class StarParticle : public Component {
 public:
  static constexpr float ShowTime = 0.45f;

  // Starts over, and hides itself after ShowTime. `hasMat` lights the stars up in m_StarMaterial.
  void Show(bool hasMat);
  void Hide();

  // Set by the template.
  std::vector<Image*> m_StarImage;
  Color m_StarMaterial;

 private:
  Sequence m_Ani;
};

// Adds the stars, hidden, over the middle of `parent`, within a square of `side`.
StarParticle& BuildStarParticle(Node& parent, float side);

}  // namespace sumweave
