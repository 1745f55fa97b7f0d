/*
 * Makes the kit's light pictures and particle effects, and the small components that turn or fade
 * a node on their own. The Add functions create nodes at a slot and hand back the node or its
 * image, while KeepTurning, TurnAndSettle and KeepInStepWith attach a component to a node that
 * exists already. The components share no state, and each writes only to its own node. Turntable
 * and SettlingTurn both set the rotation, so a node should carry one or the other.
 */
#include "screens/kit/effects.h"

#include "engine/core/stage.h"
#include "engine/ui/particle_emitter.h"
#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"

namespace sumweave::Kit {
namespace {

class Turntable : public Component {
 public:
  // A turn must take more than zero seconds; 16 give 360 / 16 = 22.5 degrees a second.
  explicit Turntable(float secondsPerTurn) : m_DegreesPerSecond(360 / secondsPerTurn) {}

 private:
  void OnCreate() override { SetUpdating(true); }
  void OnUpdate(float deltaTime) override {
    // Starts from whatever angle the node has. The remainder keeps the angle from growing, and so
    // losing precision, on a screen that stays open: -359 less 2 is -361, which becomes -1.
    GetNode().SetRotation(std::fmod(GetNode().Rotation() - m_DegreesPerSecond * deltaTime, 360.0f));
  }

  float m_DegreesPerSecond;
};

class SettlingTurn : public Component {
 public:
  SettlingTurn(float degrees, float seconds) : m_Degrees(degrees), m_Seconds(seconds) {}

 private:
  void OnEnable() override {
    Node& node = GetNode();
    node.SetRotation(0);
    // Out-quad: it sets off at twice the average speed and slows evenly to nothing.
    m_Turn.Restart(*this)
        .Append(TweenRotation(node, -m_Degrees, m_Seconds).SetEase(Ease::OutQuad))
        .AppendCallback([&node] { node.SetRotation(0); });
  }
  // Hidden, it asks for no frames; shown again, it turns afresh.
  void OnDisable() override {
    // A turn may be cut short before its callback has run, so the node is stood upright here as
    // well, after the kill, when no tween is left to move it.
    m_Turn.Kill();
    GetNode().SetRotation(0);
  }

  float m_Degrees;
  float m_Seconds;
  Sequence m_Turn;
};

// Sits on the follower and sets its alpha from the ratio of the two x scales, so it owns that
// alpha while active.
class InStep : public Component {
 public:
  explicit InStep(Node& leader) : m_Leader(leader) {}

 private:
  // Of the follower's scale to the leader's: hidden below the first, whole from the second.
  static constexpr float kHiddenUntil = 0.55f;
  // A follower at 0.58 beside a leader at 0.8 has a ratio of 0.725, and so an alpha of (0.725 -
  // 0.55) / (0.9 - 0.55) = 0.5.
  static constexpr float kWholeFrom = 0.9f;

  // Once the frame's tweens have run.
  void OnCreate() override {
    TheStage().layoutDue.Connect(*this, [this] {
      // With the leader gone, or this component inactive, the alpha stays as it was last set.
      const Node* leader = m_Leader.Get();
      if (!IsActiveAndEnabled() || !leader) return;
      // The floor avoids a division by zero while the leader is still at scale 0; a follower at 0
      // then gets a ratio of 0 and stays hidden.
      const float ratio = GetNode().Scale().x / std::max(leader->Scale().x, 1e-3f);
      GetNode().SetAlpha(Clamp01((ratio - kHiddenUntil) / (kWholeFrom - kHiddenUntil)));
    });
  }

  Handle<Node> m_Leader;
};

// `direction` is a range of angles in degrees, where 90 is straight up.
void AddConfettiCannon(const Slot& slot, ParticleEmitter::Range direction) {
  slot.Make("Cannon", {40, 240})
      .Add<ParticleEmitter>(ParticleEmitter::Settings{
          .sprites = {FindSprite("fx/confetti_strip"), FindSprite("fx/confetti_strip"),
                      FindSprite("fx/confetti_curl"), FindSprite("fx/star")},
          .colors = {kCoral.light, kGold.base, kTeal.light, kSky.base, kPlum.light},
          .burst = 44,
          .lifetime = {2.0f, 3.0f},
          .size = {26, 46},
          .speed = {900, 3000},
          .direction = direction,
          .spin = {-260, 260},
          .flutter = {0.4f, 1.4f},
          .gravity = {0, -1100},
          .drag = 2.4f});
}

}  // namespace

Image& AddGlow(const Slot& slot, Color color) { return AddPicture(slot, "fx/glow", color); }

Image& AddRays(const Slot& slot, Color color) { return AddPicture(slot, "fx/rays", color); }

void TurnAndSettle(Node& node, float degrees, float seconds) { node.Add<SettlingTurn>(degrees, seconds); }

void KeepInStepWith(Node& follower, Node& leader) { follower.Add<InStep>(leader); }

void KeepTurning(Node& node, float secondsPerTurn) { node.Add<Turntable>(secondsPerTurn); }

Node& AddSpinner(const Slot& slot, bool onCard) {
  return AddPicture(slot, onCard ? "ui/spinner_card" : "ui/spinner").GetNode();
}

Node& AddBurst(const Slot& slot, float reach, Color color) {
  // Under drag, a particle comes to rest after speed / drag.
  constexpr float kDrag = 6;
  // The default reach of 160 gives stars of up to 160 * 0.38 = 60.8; beyond a reach of about 210
  // they grow no larger than 80.
  const float size = std::clamp(reach * 0.38f, 30.0f, 80.0f);
  // Hides a copy, since the caller's slot is const.
  Node& node = Slot(slot).Hidden().Make("Burst", {});
  // For a reach of 160 the speeds run from 528 to 960, which bring the stars to rest between 88
  // and 160 units out.
  node.Add<ParticleEmitter>(
      ParticleEmitter::Settings{.sprites = {FindSprite("fx/sparkle"), FindSprite("fx/star")},
                                .colors = {color, color, kGold.base, kWhite},
                                .burst = 16,
                                .lifetime = {0.45f, 0.75f},
                                .size = {size / 2, size},
                                .speed = {reach * kDrag * 0.55f, reach * kDrag},
                                .spin = {-180, 180},
                                .drag = kDrag,
                                .growIn = 0.1f,
                                .fadeOut = 0.4f,
                                .endScale = 0.5f});
  return node;
}

Node& AddConfetti(Node& parent, std::string name) {
  // Both cannons hang from one hidden group, so showing it fires them together.
  Node& node = AddGroup(In(parent, std::move(name)).Fill().Hidden());
  // The cannon is 40 wide, so at -60 it lies wholly outside the edge and the confetti flies in
  // from out of view.
  AddConfettiCannon(In(node).Left(-60), {40, 82});
  // Mirrors the left cannon's angles: 180 - 82 = 98 and 180 - 40 = 140.
  AddConfettiCannon(In(node).Right(-60), {98, 140});
  return node;
}

Node& AddSparkles(const Slot& slot, Color color, float seconds) {
  // What a burst adds to the first handful, so that an arrival opens with a flourish.
  constexpr int kArrivalBurst = 6;
  Node& node = slot.Make("Sparkles", {300, 300});
  // Without `seconds` the burst is 2 and the duration 0, which means going on until hidden. With 3
  // seconds it opens with 2 + 6 = 8 sparkles, and about 3 * 4 = 12 more follow.
  node.Add<ParticleEmitter>(ParticleEmitter::Settings{.sprites = {FindSprite("fx/sparkle")},
                                                      .colors = {color, kGold.light},
                                                      .burst = seconds > 0 ? 2 + kArrivalBurst : 2,
                                                      .rate = 4,
                                                      .duration = seconds,
                                                      .lifetime = {0.8f, 1.3f},
                                                      .size = {24, 52},
                                                      .growIn = 0.4f,
                                                      .fadeOut = 0.4f,
                                                      .endScale = 0.5f});
  return node;
}

}  // namespace sumweave::Kit
