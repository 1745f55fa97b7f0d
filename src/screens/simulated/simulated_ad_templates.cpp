/*
 * Builds the node trees of the simulated full-screen ad, the banner and the mediation debugger.
 * The full-screen ad and the debugger start from the same cover, which gives them a column for
 * their content and the close button that goes back to the caller. No listener is attached and no
 * state is kept here, so closing and the reward countdown are up to the holder of the returned
 * pointers.
 */
#include "screens/simulated/simulated_ad_templates.h"

#include "puzzle/game_const.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kHeaderHeight = 190;

struct Cover {
  Node& column;
  ButtonTouchEffect* closeButton;
};

// Cloth over the whole screen, with the way out where players look for it.
Cover AddCover(Node& root) {
  root.Stretch().Add<TouchArea>();
  AddFill(In(root).Fill(), kWhite).SetGradient(Gradient{kTeal.base, kTeal.dark, true});
  AddStitching(root, kMint.WithAlpha(0.45f), 22);
  Node& column = AddScreenColumn(root);
  return {column, AddRoundButton(In(column, "AdClose").Right(60).Top(60), "glyph/close")};
}

}  // namespace

FullScreenAdParts BuildFullScreenAd(Node& root, bool isVideo) {
  const Cover cover = AddCover(root);
  Node& card = AddCardColumn(In(cover.column, "Card").Width(kContentWidth).Y(20), kGap, {60, 80, 60, 80});
  AddPicture(In(card).Height(isVideo ? 300 : 380), isVideo ? "icon/video" : "logo/emblem");
  AddText(In(card, "TitleText"), kTitle, "k_simulated_ad");
  AddParagraph(card, "k_simulated_ad_des", kBody.Colored(kSoftInk));
  // Without a video `rewardText` stays null, and the caller has to check for that before it sets a
  // text.
  if (!isVideo) return {cover.closeButton};

  AddSpace(card, 0);
  Node& pill = AddPill(In(card).Size(640, 112), kMint).GetNode();
  // The text has no key yet: SimulatedAdScreen::SetSecondsToReward fills it in through this
  // pointer.
  return {cover.closeButton, &AddText(In(pill, "m_RewardText").Width(570), kHeading.Colored(kTeal.dark))};
}

void BuildBannerAd(Node& root, BannerAnchor anchor) {
  const Vec2 side = anchor == BannerAnchor::TopCenter      ? Anchor::kTop
                    : anchor == BannerAnchor::BottomCenter ? Anchor::kBottom
                                                           : Anchor::kCenter;
  // The pivot equals the anchor, so a top banner hangs from the screen's top edge and a bottom one
  // stands on the bottom edge.
  root.Place(side, {}, {kScreenWidth, GameConst::BannerHeight}).SetPivot(side).Add<TouchArea>();
  Node& plate = AddPlate(In(root).Left(60).Right(60).Top(14).Bottom(14), kPaper, 28).GetNode();
  AddStitching(plate, kRule, 10);
  Node& row = AddRow(In(plate).At(0, 0));
  AddPicture(In(row).Height(92), "logo/emblem");
  AddInlineText(In(row, "TitleText"), kBody.Colored(kSoftInk), "k_simulated_ad", 720);
}

ButtonTouchEffect* BuildAdDebugger(Node& root, const std::vector<std::string>& lines) {
  const Cover cover = AddCover(root);
  AddText(In(cover.column, "TitleText").Left(70).Right(190).Top(60).Height(100), kHeading.On(kTeal).Left(),
          Verbatim("Simulated ad mediation"));
  // The title ends at 60 + 100 = 160, so a card that starts at 190 leaves a gap of 30 below it.
  Node& card = AddCard(In(cover.column, "Card").Left(60).Right(60).Top(kHeaderHeight).Bottom(70));
  Node& list = AddScrollColumn(In(card).Fill(kCardPadding), 16).content;
  for (const std::string& line : lines)
    AddParagraph(list, {}, kCaption.Colored(kInk).Left()).SetPlainText(line);
  return cover.closeButton;
}

}  // namespace sumweave
