#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/particle_emitter.h"

namespace sumweave {

// Shows an effect for a set time, at a chosen size.
class ParticlePlayer : public Component {
 public:
  // Hides the effect and scales its parts, always from the sizes they had at the first call.
  void Init(float scale);
  void Init(float playTime, float scale);
  void Play();
  void SetActive(bool isActive) { m_ParticleObj->SetActive(isActive); }

  // Set by the template.
  Node* m_ParticleObj = nullptr;
  std::vector<Node*> m_ScaleTrans;
  float m_PlayTime = 0;

 private:
  std::vector<Vec2> m_TransDefaultScales;
};

// Gives the parts of an effect their looks: one sprite for squares and one for trails.
class EffectMaterial : public Component {
 public:
  void Init(const Sprite* squareMat, const Sprite* trailMat);

  // Set by the template.
  std::vector<Image*> m_SquareImages;
  std::vector<ParticleEmitter*> m_SquareParticles;
  std::vector<ParticleEmitter*> m_TrailParticles;
  std::vector<ParticleEmitter*> m_SquareTrailParticles;
  std::vector<ParticleEmitter*> m_TrailSquareParticles;
  std::vector<ParticleEmitter*> m_OnlyTrailParticles;
};

}  // namespace sumweave
