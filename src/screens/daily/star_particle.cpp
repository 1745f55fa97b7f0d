/*
 * Plays a burst of stars that pop up and shrink within ShowTime. BuildStarParticle makes one image
 * per entry of kStars, in table order, and Show pairs them by index again to find each star's
 * peak.
 */
#include "screens/daily/star_particle.h"

#include "engine/ui/image.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

// Where the stars twinkle, as shares of the square, and when each peaks.
constexpr struct {
  Vec2 place;
  float size;
  float peak;
} kStars[] = {
    {{-0.42f, 0.36f}, 0.30f, 0.12f},
    {{0.44f, 0.22f}, 0.24f, 0.2f},
    {{0.30f, -0.40f}, 0.20f, 0.28f},
    {{-0.34f, -0.30f}, 0.18f, 0.16f},
};

}  // namespace

void StarParticle::Show(bool hasMat) {
  Node& node = GetNode();
  node.SetActive(false);
  for (Image* star : m_StarImage) star->SetColor(hasMat ? m_StarMaterial : Color{});
  node.SetActive(true);
  m_Ani.Restart(*this);
  for (size_t i = 0; i < m_StarImage.size(); ++i) {
    Node& star = m_StarImage[i]->GetNode();
    star.SetScale(0);
    // The first star grows until 0.12 and shrinks over the remaining 0.33, so every star is gone
    // at 0.45, whatever its peak.
    const float peak = kStars[i % std::size(kStars)].peak;
    m_Ani.Insert(0, TweenScale(star, 1, peak).SetEase(Ease::OutBack))
        .Insert(peak, TweenScale(star, 0, ShowTime - peak).SetEase(Ease::InSine));
  }
  m_Ani.InsertCallback(ShowTime, [this] { Hide(); });
}

void StarParticle::Hide() {
  m_Ani.Kill();
  GetNode().SetActive(false);
}

StarParticle& BuildStarParticle(Node& parent, float side) {
  using namespace Kit;
  Node& root = AddGroup(In(parent, "m_BoxStarParticle").Size(side).Hidden());
  auto& view = root.Add<StarParticle>();
  view.m_StarMaterial = kGold.light;
  // With a side of 200 the first star is 60 wide and stands at (-84, 72).
  for (const auto& star : kStars) {
    view.m_StarImage.push_back(&AddPicture(
        In(root, "Star").At(star.place.x * side, star.place.y * side).Size(star.size * side), "fx/star"));
  }
  return view;
}

}  // namespace sumweave
