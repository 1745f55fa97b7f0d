/*
 * Walks through the profile screens: changing the name and the avatar, resetting a level type's
 * records, and the collection of monthly cups. Each test opens a panel or dialog through
 * UIManager, taps it by node name or position, and compares what the labels show with what the
 * shared managers hold. Changes are expected to take effect on Confirm, so the tests check the
 * state on both sides of that tap. The rules for names are also checked directly, without a
 * dialog.
 */
#include "engine/ui/text_input.h"
#include "game/daily/daily_month_data.h"
#include "game/frame/asset_manager.h"
#include "game/frame/button_touch_effect.h"
#include "game/frame/language_controller.h"
#include "game/rank/player_manager.h"
#include "screens/daily/stamp_ui.h"
#include "screens/profile/change_avatar_dialog.h"
#include "screens/profile/change_name_dialog.h"
#include "screens/profile/collection_panel.h"
#include "screens/profile/profile_panel.h"
#include "screens/profile/profile_templates.h"
#include "support/bare_templates.h"
#include "support/view_test.h"

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileScreensTest : public ViewTest {
 protected:
  ProfileScreensTest() {
    // A bare toast, with the label on the same node, is enough for the message to be read back.
    Templates::Register(UIManager::ToastPath,
                        [](Node& root) { root.Add<MessageToast>().m_MessageText = &root.Add<Label>(); });
    RegisterProfileTemplates();
  }

  void Open(auto popup, const BoxedList& param = {}) {
    UIManager::Instance().ShowUI(popup, param);
    Wait(0.6);
  }
  template <class T>
  static T& View(std::string_view name) {
    // Neither lookup is checked, so the name must be on the stage and its node must carry a T.
    return *Root().Find(name)->Get<T>();
  }
  // Taps by position, for nodes such as list items that share a name with their siblings. World
  // coordinates are turned into canvas units first.
  void TapNode(const Node& node) { TapAt(*this, node.WorldPosition() * TheStage().UnitsPerWorldUnit()); }
  static const Player& User() { return *PlayerManager::Instance().MasterPlayer(); }
};

struct NameCase {
  const char* name;
  const char* error;  // empty for a name that may be saved
};

// Counted and judged in characters, whatever their script.
TEST_F(ProfileScreensTest, NamesAreJudgedByTheirCharacters) {
  const char* tooShort = "A name needs at least 2 characters.";
  const char* tooLong = "A name can have at most 12 characters.";
  const char* notAllowed = "Please use only letters and digits.";
  // Twelve small kana take 36 bytes in UTF-8 and still pass, while thirteen Latin letters fail, so
  // the limit counts characters and not bytes. Kana and Hangul are allowed, Han characters are
  // not.
  for (const auto& [name, error] :
       {NameCase{"Jo", ""}, NameCase{"Zoë42", ""}, NameCase{"Юлия", ""}, NameCase{"はなこカタカナ", ""},
        NameCase{"한글이름", ""}, NameCase{"ぁぁぁぁぁぁぁぁぁぁぁぁ", ""}, NameCase{"J", tooShort},
        NameCase{"", tooShort}, NameCase{"abcdefghijklm", tooLong}, NameCase{"Ann Lee", notAllowed},
        NameCase{"a_b", notAllowed}, NameCase{"a,b", notAllowed}, NameCase{"a#b", notAllowed},
        NameCase{"<b>x</b>", notAllowed}, NameCase{"Ann😀", notAllowed}, NameCase{"小明ab", notAllowed}}) {
    EXPECT_EQ(ChangeNameDialog::CheckNameValidity(name).value_or(""), error) << name;
  }
  // The filter returns the character to keep, or 0 to drop it. A full name of twelve refuses even
  // a letter that is allowed.
  const std::u32string twelve(12, U'a');
  EXPECT_EQ(ChangeNameDialog::OnNameCharInput(twelve, U'b'), 0);
  EXPECT_EQ(ChangeNameDialog::OnNameCharInput(U"ab", U'Я'), U'Я');
  for (const char32_t refused : {U' ', U'_', U',', U'中', U'😀'}) {
    EXPECT_EQ(ChangeNameDialog::OnNameCharInput(U"ab", refused), 0) << static_cast<int>(refused);
  }
}

// The text is judged when Confirm is tapped, whatever an earlier end of an edit found.
TEST_F(ProfileScreensTest, ANameEmptiedBeforeConfirmIsRefusedAndTheOldOneKept) {
  Open(Panel::Profile, {GameMode::Main});
  const std::string oldName = User().Name;
  Open(Dialog::ChangeName);
  TextInput& input = View<TextInput>("m_NameInput");
  EXPECT_EQ(input.Text(), oldName);
  // Sets the text directly, with no typing, so the check on Confirm is what has to catch it.
  input.SetText("");
  Tap("m_ConfirmBtn");
  EXPECT_THAT(ShownToasts(), ElementsAre("A name needs at least 2 characters."));
  EXPECT_TRUE(IsOpen(Dialog::ChangeName));
  EXPECT_EQ(User().Name, oldName);

  Tap("m_NameInput");
  // The space, the underscore and the emoji are dropped as they are typed, and the rest joins up
  // to five characters.
  for (const char* typed : {"Zoë", " ", "_", "한", "😀", "7"}) Input::Get().FeedText(typed);
  Settle();
  EXPECT_EQ(input.Text(), "Zoë한7");
  Wait(3);  // for the toast to leave the button
  Tap("m_ConfirmBtn");
  Wait(0.6);
  EXPECT_FALSE(IsOpen(Dialog::ChangeName));
  EXPECT_EQ(User().Name, "Zoë한7");
  EXPECT_EQ(View<Label>("m_NameText").Text(), "Zoë한7");
}

TEST_F(ProfileScreensTest, ConfirmingAnUnchangedNameOrAvatarStillSavesAndAnnouncesIt) {
  const auto names = Record(EventName::ChangeName);
  std::vector<int> avatars;
  // Keeps the ID that each event carries, so the end of the test can compare both the values and
  // their order.
  EventManager::Instance().RegisterEvent(
      EventName::ChangeAvatar, EventManager::Instance(),
      [&](const EventInfo& info) { avatars.push_back(*info.Value.As<int>()); });
  const int avatar = User().AvatarID;
  Open(Dialog::ChangeName);
  Tap("m_ConfirmBtn");
  Wait(0.6);
  EXPECT_EQ(names->size(), 1u);

  Open(Dialog::ChangeAvatar);
  const int maxID = AssetManager::Instance().GetAvatarMaxID();
  ASSERT_EQ(maxID, 22);
  // The grid's height and the last item's position are fixed for 22 avatars, hence the assertion
  // on the count just before.
  EXPECT_EQ(ChangeAvatarDialog::GridHeight(maxID), 2490);
  const Node& last = *Root().Find("ChangeAvatarItem")->Parent()->Children().back();
  EXPECT_EQ(last.AnchoredPosition(), (Vec2{260, -2168}));
  Tap("m_ConfirmBtn");
  Wait(0.6);
  EXPECT_THAT(avatars, ElementsAre(avatar));

  Open(Dialog::ChangeAvatar);
  const std::vector<Node*> items = Root().Find("ChangeAvatarItem")->Parent()->Children();
  // A second tap on the same item must leave it selected, with no other item marked beside it.
  TapNode(*items[3]);
  TapNode(*items[3]);
  EXPECT_EQ(
      std::ranges::count_if(items, [](Node* item) { return item->Find("m_SelectedObj")->IsActiveSelf(); }),
      1);
  Tap("m_ConfirmBtn");
  Wait(0.6);
  EXPECT_THAT(avatars, ElementsAre(avatar, 3));
  EXPECT_EQ(User().AvatarID, 3);
}

// Two wins and a game left unfinished make 3 games, and 2 / 3 shows as 66%, cut off and not
// rounded. Closing the dialog keeps the figures, and Confirm clears them.
TEST_F(ProfileScreensTest, AResetAsksFirstAndClearsOnlyItsLevelType) {
  for (int i = 0; i < 2; ++i) GamePlay::PlayAndWin(GameConst::RelaxModeType);
  const HeldGame lost = GamePlay::Enter(GameConst::RelaxModeType);
  GamePlay::Leave(lost, true);
  Open(Panel::Profile, {GameMode::Main});
  const auto& rows = Root().Find("m_ModeParent")->Children();
  ASSERT_EQ(rows.size(), 4u);
  const ModeDataItem& easy = *rows[0]->Get<ModeDataItem>();
  EXPECT_EQ(easy.m_GameCountText->Text(), "3");
  EXPECT_EQ(easy.m_WinCountText->Text(), "2");
  EXPECT_EQ(easy.m_WinRatioText->Text(), "66%");

  TapNode(easy.m_ResetBtn->GetNode());
  Wait(0.6);
  ASSERT_TRUE(IsOpen(Dialog::ConfirmClearData));
  Tap("m_CloseBtn");
  Wait(0.6);
  EXPECT_EQ(easy.m_GameCountText->Text(), "3");

  TapNode(easy.m_ResetBtn->GetNode());
  Wait(0.6);
  Tap("m_ConfirmBtn");
  Wait(0.6);
  EXPECT_EQ(easy.m_GameCountText->Text(), "0");
  // With no games left the ratio reads 0% and there is no fastest time to show.
  EXPECT_EQ(easy.m_WinRatioText->Text(), "0%");
  EXPECT_EQ(easy.m_FastTimeText->Text(), "--:--");
  EXPECT_TRUE(LevelManager::Instance().GetLevelTypeRecord(GameConst::EasyLevelType)->AllList().empty());
}

TEST_F(ProfileScreensTest, TheCollectionListsMonthsByYearAndEnlargesOnlyAWonCup) {
  const auto months = DailyChallengeManager::Instance().GetCupMonthList();
  ASSERT_EQ(months.size(), 12u);
  months[1]->MonthState = DailyMonthState::Passed;  // February 2026
  Open(Panel::Collection, {GameMode::Daily});

  std::vector<std::pair<std::string, float>> years;
  // Find gives the first block, and its parent's children give them all.
  for (const Node* block : Root().Find("m_DailyUIObj")->Find("YearItem")->Parent()->Children()) {
    years.emplace_back(block->Get<DailyYearItem>()->m_YearText->Text(),
                       block->Get<DailyYearItem>()->m_MonthParent->Height());
  }
  // Newest year first. The block of 2026 holds 3 cups in one row of 324, which leaves 9 for 2025,
  // and at three to a row they need 3 * 324 = 972.
  EXPECT_THAT(years, ElementsAre(std::pair{"2026", 324.0f}, std::pair{"2025", 972.0f}));

  const auto cups = Root().Find("m_DailyUIObj")->Find("m_MonthParent")->Children();
  ASSERT_EQ(cups.size(), 3u);
  EXPECT_EQ(cups[1]->Get<MonthCupItem>()->m_MonthText->Text(), "February");
  EXPECT_EQ(cups[2]->AnchoredPosition(), (Vec2{646, 0}));
  // January has not been won, so a tap on its cup opens nothing.
  TapNode(cups[0]->Get<MonthCupItem>()->m_Btn->GetNode());
  Wait(0.6);
  EXPECT_FALSE(IsOpen(Panel::CollectionShow));

  const Node& cup = cups[1]->Get<MonthCupItem>()->m_Btn->GetNode();
  TapNode(cup);
  Wait(0.6);
  ASSERT_TRUE(IsOpen(Panel::CollectionShow));
  Node& shown = *Root().Find("m_ShowRect");
  EXPECT_EQ(shown.AnchoredPosition(), CollectionShowPanel::kShowPos);
  EXPECT_FLOAT_EQ(shown.Scale().x, 1);
  const auto* enlarged = UIManager::Instance()
                             .GetUI(UIPath::GetPath(Panel::CollectionShow))
                             ->GetNode()
                             .Get<CollectionShowPanel>();
  EXPECT_EQ(enlarged->m_MonthText->Text(), "February 2026");
  Tap("m_ContinueBtn");
  // Caught on its way out: the enlarged cup has shrunk to the size it has in the grid and is over
  // the cup it came from.
  Wait(0.28);
  EXPECT_NEAR(shown.WorldPosition().x, cup.WorldPosition().x, 0.05f);
  EXPECT_NEAR(shown.Scale().x, 0.285f, 0.02f);

  // A language that puts the year first.
  Wait(0.6);
  LanguageController::Instance().SwitchLanguage(LanguageType::Japanese);
  TapNode(cup);
  Wait(0.6);
  ASSERT_TRUE(IsOpen(Panel::CollectionShow));
  EXPECT_EQ(UIManager::Instance()
                .GetUI(UIPath::GetPath(Panel::CollectionShow))
                ->GetNode()
                .Get<CollectionShowPanel>()
                ->m_MonthText->Text(),
            "2026年2月");
  // The controller is shared, so the language is put back.
  LanguageController::Instance().SwitchLanguage(LanguageType::English);
}

}  // namespace
}  // namespace sumweave
