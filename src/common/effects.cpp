/*
 * Shows particle effects for a set time and gives their images and emitters new sprites.
 * ParticlePlayer is hidden by Init and stays so until Play, which shows it and schedules the
 * hiding after `m_PlayTime`. EffectMaterial works independently of it, handing two sprites to
 * fixed groups of parts.
 */
#include "common/effects.h"

#include "common/extension_method.h"

namespace sumweave {

void ParticlePlayer::Init(float scale) {
  // The scales are recorded only once, so a repeated Init does not compound: scaling by 2 twice
  // still gives 2 times the original.
  if (m_TransDefaultScales.empty()) {
    for (const Node* part : m_ScaleTrans) m_TransDefaultScales.push_back(part->Scale());
  }
  SetActive(false);
  for (size_t i = 0; i < m_TransDefaultScales.size(); ++i)
    m_ScaleTrans[i]->SetScale(m_TransDefaultScales[i] * scale);
}

void ParticlePlayer::Init(float playTime, float scale) {
  m_PlayTime = playTime;
  Init(scale);
}

void ParticlePlayer::Play() {
  SetActive(true);
  ExtensionMethod::DelayInvoke(
      *this, [this] { SetActive(false); }, m_PlayTime);
}

void EffectMaterial::Init(const Sprite* squareMat, const Sprite* trailMat) {
  for (Image* image : m_SquareImages) image->SetSprite(squareMat);
  for (ParticleEmitter* emitter : m_SquareParticles) emitter->SetSprites({squareMat});
  for (ParticleEmitter* emitter : m_TrailParticles) emitter->SetSprites({trailMat});
  // This group and the next get the same two sprites in opposite order.
  for (ParticleEmitter* emitter : m_SquareTrailParticles) emitter->SetSprites({squareMat, trailMat});
  for (ParticleEmitter* emitter : m_TrailSquareParticles) emitter->SetSprites({trailMat, squareMat});
  for (ParticleEmitter* emitter : m_OnlyTrailParticles) emitter->SetSprites({trailMat, trailMat});
}

}  // namespace sumweave
