/*
 * Builds two pieces of a season's display in a slot that the caller gives: the level bar with its
 * seal, and the win and loss cards, which share one helper so that they match. No figure is set
 * here: the caller gets references to the slider and labels to fill in.
 */
#include "screens/battle/season_parts.h"

#include "screens/kit/kit.h"

namespace sumweave::SeasonParts {

using namespace Kit;

namespace {

constexpr float kSealSize = 112;
constexpr Vec2 kCountCard{420, 136};
// The word takes what the number, of up to two digits at full size, leaves of the card.
constexpr float kCountPadding = 32;
constexpr float kCountNumberWidth = 92;
// 420 - 2 * 32 - 92 = 264: the word's box spans 32 to 296 and the number's 296 to 388, so they
// meet without overlapping.
constexpr float kCountWordWidth = kCountCard.x - 2 * kCountPadding - kCountNumberWidth;

struct Count {
  Label& word;
  Label& number;
};

Count AddCount(Node& row, std::string name, const char* term, Color numberColor) {
  Node& card = AddCard(In(row).Size(kCountCard.x, kCountCard.y));
  Label& word =
      AddText(In(card).Left(kCountPadding).Width(kCountWordWidth), kBody.Left().Colored(kSoftInk), term);
  Label& number = AddText(In(card, std::move(name)).Right(kCountPadding).Width(kCountNumberWidth),
                          kBigNumber.Sized(66).Right().Colored(numberColor));
  return {word, number};
}

}  // namespace

LevelBarParts AddLevelBar(const Slot& slot) {
  Node& row = slot.Make("LevelProgress", {slot.Room(), kSealSize});
  // The bar stops 70 short of the right edge and the seal takes the last 112, so 42 of the bar
  // lies under the seal, which is added later to be on top.
  const BarParts bar = AddBar(In(row, "m_LevelProgressSlider").Left(20).Right(70).Height(58));
  Node& seal = AddPicture(In(row, "TargetLevel").Right(0).Size(kSealSize), "battle/level_seal").GetNode();
  Label& target = AddText(In(seal, "m_TargetLevelText").Fill(), kNumber.Sized(46).Outlined(kPlum.dark));
  return {row, bar.slider, bar.label, target};
}

CountParts AddCounts(const Slot& slot) {
  Node& row = AddRow(slot, 24);
  const Count wins = AddCount(row, "m_WinNumText", "k_wins", kTeal.base);
  const Count losses = AddCount(row, "m_LostNumText", "k_losses", kInk);
  // Side by side, the two words keep one size.
  ShareTextSize(row, {&wins.word, &losses.word});
  return {row, wins.number, losses.number};
}

}  // namespace sumweave::SeasonParts
