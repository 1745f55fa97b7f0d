/*
 * Throws sprites from random places in the node's rectangle, moves them frame by frame and paints
 * them. OnEnable drops what an earlier showing left and throws the burst; OnUpdate then ages the
 * particles, removes the dead and emits more at the set rate; Draw works out growth, fade and tilt
 * from each particle's age and changes nothing. Updating stops once nothing is left to emit or
 * move, until OnEnable starts it again.
 */
#include "engine/ui/particle_emitter.h"

#include "engine/core/engine.h"

namespace sumweave {

void ParticleEmitter::OnEnable() {
  m_Particles.clear();
  m_Elapsed = 0;
  m_Owed = 0;
  for (int i = 0; i < m_Settings.burst; ++i) Emit();
  SetUpdating(true);
}

void ParticleEmitter::Emit() {
  Random& random = DecorRng();
  const auto draw = [&](Range range) { return random.Range(range.min, range.max); };
  const auto pick = [&](const auto& list) { return list[random.Range(0, static_cast<int>(list.size()))]; };
  // Leaves before any pick, which would index an empty list.
  if (m_Settings.sprites.empty() || m_Settings.colors.empty()) return;

  const float direction = Radians(draw(m_Settings.direction));
  const bool spins = m_Settings.spin.min != 0 || m_Settings.spin.max != 0;
  m_Particles.push_back({.sprite = pick(m_Settings.sprites),
                         .color = pick(m_Settings.colors),
                         .position = GetNode().LocalRect().At({random.Value(), random.Value()}),
                         .velocity = Vec2{std::cos(direction), std::sin(direction)} * draw(m_Settings.speed),
                         .size = draw(m_Settings.size),
                         .angle = spins ? draw({0, 360}) : 0,
                         .spin = draw(m_Settings.spin),
                         .flutter = draw(m_Settings.flutter),
                         .lifetime = draw(m_Settings.lifetime)});
}

void ParticleEmitter::OnUpdate(float deltaTime) {
  // Decay of this form slows by the same factor over a second, however many frames it is cut into.
  const float slowing = std::exp(-m_Settings.drag * deltaTime);
  for (Particle& particle : m_Particles) {
    particle.age += deltaTime;
    particle.velocity = (particle.velocity + m_Settings.gravity * deltaTime) * slowing;
    particle.position += particle.velocity * deltaTime;
    particle.angle += particle.spin * deltaTime;
  }
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  m_Elapsed += deltaTime;
  const bool isEmitting =
      m_Settings.rate > 0 && (m_Settings.duration == 0 || m_Elapsed <= m_Settings.duration);
  if (isEmitting) m_Owed += m_Settings.rate * deltaTime;
  // At a rate of 30, a frame of 0.05 seconds adds 1.5: one particle leaves and 0.5 waits for the
  // next frame.
  for (; m_Owed >= 1; --m_Owed) Emit();
  SetUpdating(isEmitting || !m_Particles.empty());
}

void ParticleEmitter::Draw(const Painter& painter) const {
  for (const Particle& particle : m_Particles) {
    if (!particle.sprite) continue;
    const float life = particle.age / particle.lifetime;
    const float growth = life < m_Settings.growIn ? life / m_Settings.growIn : 1;
    // With a fadeOut of 0.3, a life of 0.85 gives 0.15 / 0.3, half the opacity. With 0 the test
    // fails, so nothing is divided by it.
    const float fade = 1 - life < m_Settings.fadeOut ? (1 - life) / m_Settings.fadeOut : 1;
    // The rectangle is the same for all, so that they share one raster.
    const Vec2 size = particle.sprite->size * (m_Settings.size.max / particle.sprite->size.x);
    // The shared rectangle is size.max wide, so a particle of 30 under a maximum of 40 is scaled
    // by 0.75.
    const float scale = particle.size / m_Settings.size.max * growth * Lerp(1.0f, m_Settings.endScale, life);
    const float tilt = std::cos(Radians(360 * particle.flutter * particle.age));

    Color color = particle.color * GetColor();
    color.a *= fade;
    painter.Transformed(Affine::From(particle.position, particle.angle, {scale, scale * std::abs(tilt)}))
        .Draw(SpriteDraw{particle.sprite}, Rect::Around({}, size), color);
  }
}

}  // namespace sumweave
