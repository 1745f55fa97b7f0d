/*
 * Builds the node tree of the match dialog and hands its parts to BattleMatchDialog and the two
 * PlayerMatchItem components. Positions set here are mostly resting places or sizes, since the
 * dialog writes its own start poses when it opens. What matters most is the order in which nodes
 * are added, because later siblings are drawn over earlier ones. The register function ties the
 * builder to the dialog's path.
 */
#include "common/templates.h"
#include "engine/ui/image.h"
#include "game/frame/ui_path.h"
#include "screens/battle/badge_ui.h"
#include "screens/battle/battle_match_dialog.h"
#include "screens/battle/battle_templates.h"
#include "screens/kit/kit.h"

namespace sumweave {
namespace {

using namespace Kit;

constexpr float kAvatarSize = 200;
constexpr Vec2 kPlateSize{440, 102};
constexpr Vec2 kPaperSize{840, 1162};
// The player's card sits 190 above the middle and the rival's 190 below, so their centres are 380
// apart.
constexpr float kCardRise = 190;
constexpr Color kBlack = Color::Hex(0x000000);

// An avatar in a ring, with the name plate, the level and the badge beside it. The dialog places the parts.
PlayerMatchItem& AddMatchItem(Node& cards, std::string name, bool isMaster) {
  Node& root = AddGroup(In(cards, std::move(name)).Y(isMaster ? kCardRise : -kCardRise).Size(0));
  auto& item = root.Add<PlayerMatchItem>();
  Node& name_ = AddGroup(In(root, "m_NameContent").Size(kPlateSize.x, kPlateSize.y));
  item.m_NameContent = &name_;
  item.m_NameCG = &AddGroup(In(name_, "m_NameCG"));
  item.m_NameImage = &AddPicture(In(*item.m_NameCG, "m_NameImage").Fill());
  // SetData picks index 0 for the player and 1 for the rival, so this order must stay.
  item.m_NameSprites = {FindSprite("battle/plate_master"), FindSprite("battle/plate_rival")};
  item.m_NameParent = &AddGroup(In(*item.m_NameCG, "m_NameParent").Size(260, 90));
  item.m_NameText = &AddText(In(*item.m_NameParent, "m_NameText").Y(13).Size(260, 44),
                             kBody.Sized(36).Outlined(isMaster ? kCoral.dark : kSky.dark));
  item.m_LevelText = &AddText(In(*item.m_NameParent, "m_LevelText").Y(-18).Size(260, 30),
                              kNumber.Sized(28).Colored(kWhite.WithAlpha(0.9f)));
  item.m_BadgeRect = &AddGroup(In(name_, "m_BadgeRect").Size(0));
  item.m_BadgeUI = &BuildBadgeUI(*item.m_BadgeRect);

  Node& avatar = AddGroup(In(root, "m_AvatarContent").Size(kAvatarSize));
  item.m_AvatarContent = &avatar;
  // Discs of 224 and 208 lie behind the 200 picture, which leaves a coloured ring 4 wide and a
  // white one 8 wide around it.
  AddCircle(In(avatar).Size(kAvatarSize + 24), kWhite);
  AddCircle(In(avatar).Size(kAvatarSize + 8), isMaster ? kCoral.base : kSky.base);
  item.m_AvatarImage = &AddPicture(In(avatar, "m_AvatarImage").Size(kAvatarSize));
  return item;
}

// The dialog uses these pointers without null checks, so each m_ field declared for the template
// has to be assigned here.
void BuildBattleMatchDialog(Node& root) {
  auto& view = root.Add<BattleMatchDialog>();
  Node& body = BuildOverlay(view, kDarkScrim);
  view.UiType = UIType::Dialog;
  // The dialog animates its own opening in PlayEnterAni.
  view.ShowType = PanelShowType::None;
  view.m_DialogBackground->SetEnable(false);

  Node& match = AddGroup(In(body, "m_MatchObj"));
  view.m_MatchObj = &match;
  Node& panel = AddGroup(In(match, "m_MatchRect").Size(940, 1300));
  view.m_MatchRect = &panel;
  view.m_EnvelopeRect = &AddPicture(In(panel, "m_EnvelopeRect"), "battle/envelope_back").GetNode();

  Node& paper = AddGroup(In(panel, "m_PaperRect").Size(kPaperSize.x, kPaperSize.y));
  // With the pivot at the foot, the sheet grows upwards when DOPaperAni stretches it from 536.8 to
  // 1162.
  paper.SetPivot({0.5f, 0});
  view.m_PaperRect = &paper;
  view.m_PaperShadowImage = &AddPicture(In(paper, "m_PaperShadowImage").Fill(-12), "battle/paper", kBlack);
  view.m_PaperShadowImage1 = &AddPicture(In(paper, "m_PaperShadowImage1").Fill(), "battle/paper", kBlack);
  AddPicture(In(paper, "Paper").Fill(), "battle/paper");
  view.m_PaperShadowRect2 =
      &AddPicture(In(paper, "m_PaperShadowRect2").Size(760, 120), "fx/glow", kShadow).GetNode();
  AddText(In(paper, "Title").Top(120).Width(720), kTitle.Sized(60).Colored(kPlum.dark), "k_matching");
  view.m_MatchCDText = &AddNumberChip(In(paper, "m_MatchCDText").Top(236), kPlum.base, "glyph/timer").label;

  // Added after the paper to cover its lower part until DOEnvelopeAni hides it. Moved above the
  // paper's lines, it would no longer look like a pocket.
  view.m_FrontEnvelopeRect = &AddPicture(In(panel, "m_FrontEnvelopeRect"), "battle/envelope_front").GetNode();

  Node& cards = AddGroup(In(panel, "m_PlayerContent").Y(-60).Size(900, 600));
  view.m_PlayerContent = &cards;
  view.m_PlayerShadowCG = &AddGroup(In(cards, "m_PlayerShadowCG"));
  AddPicture(In(*view.m_PlayerShadowCG).Size(900, 600), "fx/glow", kWhite.WithAlpha(0.8f));
  view.m_MasterMatchItem = &AddMatchItem(cards, "m_MasterMatchItem", true);
  view.m_EnemyMatchItem = &AddMatchItem(cards, "m_EnemyMatchItem", false);

  // Comes after the cards, so the sign lies over them.
  Node& vs = AddGroup(In(panel, "m_VSRect").Size(220, 190));
  view.m_VSRect = &vs;
  view.m_VSShadowRect = &AddPicture(In(vs, "m_VSShadowRect").Fill(), "battle/vs", kShadow).GetNode();
  AddPicture(In(vs, "VS").Fill(), "battle/vs");

  // A child of body and not of m_MatchObj: it has to stay visible when the match is switched off
  // behind it. As the last child it covers everything else in the dialog.
  Node& cover = AddFill(In(body, "m_EnterAniRect").Hidden(), kPlum.dark).GetNode();
  view.m_EnterAniRect = &cover;
  AddSparkles(In(cover).Size(900, 900), kPlum.light);
}

}  // namespace

void RegisterBattleMatchTemplate() {
  Templates::Register(UIPath::GetPath(Dialog::BattleMatch), BuildBattleMatchDialog);
}

}  // namespace sumweave
