/*
 * Builds the header and page shared by the Home tabs, with a profile button and one counter at the
 * header's left. BuildTabFrame returns references into the node tree, and a template then adds its
 * own pieces to the page and its round buttons through AddHeaderButton. The avatar keeps itself
 * current through an event, without help from the template.
 */
#include "screens/home/tab_frame.h"

#include "common/event_manager.h"
#include "game/frame/asset_manager.h"
#include "game/rank/player_manager.h"
#include "screens/kit/kit.h"
#include "screens/offers/currency_num_ui.h"
#include "screens/offers/heart_num_btn.h"

namespace sumweave {

using namespace Kit;

namespace {

constexpr float kProfileSize = 120;
constexpr float kProfileLeft = 34;
constexpr float kCounterLeft = 180;
constexpr float kHeaderButtonSize = 104;
constexpr float kHeaderButtonGap = 22;
constexpr float kHeaderRight = 36;
// Above the middle of the strip, which the book's cover edges into from below.
constexpr float kHeaderRise = 8;
constexpr float kAvatarShare = 0.86f;

// The player's picture, which follows a change made in the profile.
class ProfileAvatar : public Component {
 public:
  explicit ProfileAvatar(Image& image) : m_Image(image) {}

 private:
  void OnEnable() override {
    // Read afresh on enabling, because a change made while the component was disabled raised no
    // call here.
    Show(PlayerManager::Instance().MasterPlayer()->AvatarID);
    EventManager::Instance().RegisterEvent(EventName::ChangeAvatar, *this, [this](const EventInfo& info) {
      // An event whose value isn't an int leaves the picture as it is.
      if (const auto avatarID = info.Value.As<int>()) Show(*avatarID);
    });
  }
  void OnDisable() override {
    if (EventManager::CheckInstance()) EventManager::Instance().RemoveEvent(EventName::ChangeAvatar, *this);
  }
  void Show(int avatarID) { m_Image.SetSprite(AssetManager::Instance().GetAvatarSprite(avatarID)); }

  Image& m_Image;
};

}  // namespace

TabFrameParts BuildTabFrame(Node& root, TabCounter counter) {
  root.Stretch();
  Node& header = AddGroup(In(root, "Header").Top(0).Height(kPageMargins.top));
  Node& page = AddGroup(In(root, "Page")
                            .Left(kPageMargins.left)
                            .Top(kPageMargins.top)
                            .Right(kPageMargins.right)
                            .Bottom(kPageMargins.bottom));

  const RoundButtonParts profile = AddRoundButton(
      In(header, "m_ProfileBtn").Left(kProfileLeft).Y(kHeaderRise).Size(kProfileSize), "avatar/0");
  // Replaces the icon size that AddRoundButton chose: 120 * 0.86 = 103.2 instead of 120 * 0.7 =
  // 84.
  profile.icon.GetNode().SetSize(Vec2{1, 1} * (kProfileSize * kAvatarShare));
  profile.node.Add<ProfileAvatar>(profile.icon);
  // Half the counter's width turns the wanted left edge, 180, into the x of its centre.
  const Vec2 counterPos{kCounterLeft + kCoinCounterSize.x / 2, kHeaderRise};
  if (counter == TabCounter::Tickets) {
    return {header, page, profile.button,
            &BuildHeartNumBtn(header, Anchor::kLeft, counterPos, {.showCD = true})};
  }
  BuildCurrencyNumBtn(header, Anchor::kLeft, counterPos);
  // The coin counter isn't handed back, so `tickets` stays null here.
  return {header, page, profile.button};
}

ButtonTouchEffect* AddHeaderButton(Node& header, std::string name, std::string_view icon, int place) {
  // Places run leftwards: 0 lies 36 from the right edge, 1 lies 36 + (104 + 22) = 162 from it.
  const float right = kHeaderRight + place * (kHeaderButtonSize + kHeaderButtonGap);
  return AddRoundButton(In(header, std::move(name)).Right(right).Y(kHeaderRise).Size(kHeaderButtonSize),
                        icon);
}

}  // namespace sumweave
