#pragma once

#include <string>
#include <vector>

#include "services/ad_mediation_service.h"

namespace sumweave {

class ButtonTouchEffect;
class Label;
class Node;

struct FullScreenAdParts {
  ButtonTouchEffect* closeButton = nullptr;
  // Null unless it is a video.
  Label* rewardText = nullptr;
};

FullScreenAdParts BuildFullScreenAd(Node& root, bool isVideo);
void BuildBannerAd(Node& root, BannerAnchor anchor);
// Returns its close button.
ButtonTouchEffect* BuildAdDebugger(Node& root, const std::vector<std::string>& lines);

}  // namespace sumweave
