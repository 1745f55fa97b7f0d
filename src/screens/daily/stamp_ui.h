#pragma once

#include <string>

#include "engine/core/node.h"

namespace sumweave {

class Image;
struct DailyMonthData;

// The trophy of a month: in colour once it is won, grey until then. Showing it sets the node's size.
class StampUI : public Component {
 public:
  // The indices of ScaleArray.
  enum SizeIndex { kFullSize, kOnMonthPage, kOnHomeCard, kOnShelf, kInUnlockDialog };

  static constexpr Vec2 DefaultSize{852, 622};
  static constexpr float ScaleArray[] = {1.0f, 0.563f, 0.35f, 0.365f, 0.57f};

  void Show(const DailyMonthData& monthData, int index);
  // A month or an index out of range counts as the nearest.
  void Show(int year, int month, bool isUnlocked, int index);
  void Hide() { GetNode().SetActive(false); }

  // Set by the template.
  Node* m_ScalerRect = nullptr;
  Image* m_CupImage = nullptr;
};

// Adds a trophy, centred in the parent.
StampUI& BuildStampUI(Node& parent, std::string name = "m_StampUI");

}  // namespace sumweave
