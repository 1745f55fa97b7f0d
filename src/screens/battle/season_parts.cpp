#include "screens/battle/season_parts.h"

#include "screens/kit/kit.h"

namespace sumweave::SeasonParts {

using namespace Kit;

namespace {

constexpr float kSealSize = 112;
constexpr Vec2 kCountCard{420, 136};

Label& AddCount(Node& row, std::string name, const char* term, Color numberColor) {
  Node& card = AddCard(In(row).Size(kCountCard.x, kCountCard.y));
  AddText(In(card).Left(40).Width(220), kBody.Left().Colored(kSoftInk), term);
  return AddText(In(card, std::move(name)).Right(40).Width(180),
                 kBigNumber.Sized(66).Right().Colored(numberColor));
}

}  // namespace

LevelBarParts AddLevelBar(const Slot& slot) {
  Node& row = slot.Make("LevelProgress", {slot.Room(), kSealSize});
  const BarParts bar = AddBar(In(row, "m_LevelProgressSlider").Left(20).Right(70).Height(58));
  Node& seal = AddPicture(In(row, "TargetLevel").Right(0).Size(kSealSize), "battle/level_seal").GetNode();
  Label& target = AddText(In(seal, "m_TargetLevelText").Fill(), kNumber.Sized(46).Outlined(kPlum.dark));
  return {row, bar.slider, bar.label, target};
}

CountParts AddCounts(const Slot& slot) {
  Node& row = AddRow(slot, 24);
  Label& wins = AddCount(row, "m_WinNumText", "k_wins", kTeal.base);
  Label& losses = AddCount(row, "m_LostNumText", "k_losses", kInk);
  return {row, wins, losses};
}

}  // namespace sumweave::SeasonParts
