#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace sumweave {

// Throws sprites out of its node's rectangle. It starts afresh whenever it is shown, so hiding and showing
// the node restarts the effect.
class ParticleEmitter : public Graphic {
 public:
  // Each particle draws its own value.
  struct Range {
    float min = 0;
    float max = 0;
  };

  struct Settings {
    std::vector<const Sprite*> sprites;
    std::vector<Color> colors{Color()};
    int burst = 0;       // particles at the start
    float rate = 0;      // and then per second,
    float duration = 0;  // for this long; 0 for ever
    Range lifetime{1, 1};
    Range size{40, 40};  // the width
    Range speed;
    Range direction{0, 360};  // degrees anticlockwise from the right
    Range spin;               // degrees a second
    Range flutter;            // somersaults a second, as paper makes
    Vec2 gravity;
    float drag = 0;        // the rate at which speed decays
    float growIn = 0;      // the share of its life in which a particle grows from nothing
    float fadeOut = 0.3f;  // and that in which it fades away
    float endScale = 1;
  };

  explicit ParticleEmitter(Settings settings) : m_Settings(std::move(settings)) {}

  void SetSprites(std::vector<const Sprite*> sprites) { m_Settings.sprites = std::move(sprites); }

  void Draw(const Painter& painter) const override;

 private:
  struct Particle {
    const Sprite* sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float size, angle, spin, flutter, lifetime;
    float age = 0;
  };

  void OnEnable() override;
  void OnUpdate(float deltaTime) override;
  void Emit();

  Settings m_Settings;
  std::vector<Particle> m_Particles;
  float m_Elapsed = 0;
  float m_Owed = 0;  // the fraction of a particle that the rate has built up
};

}  // namespace sumweave
