/*
 * Checks in which order and at which frame screens are built, shown and destroyed while the book
 * turns its pages. The fixture registers a tracing screen for each GameScene and then starts the
 * scene controller, so the steps of all screens end up as text in one shared trace. Go clears that
 * trace, changes the scene and returns what came in the next second, which the tests compare as
 * one string. The picture tests read the draw list instead, and use weak pointers to see when the
 * page lets its snapshots go.
 */
#include "common/enum_util.h"
#include "common/templates.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/economy/player_module.h"
#include "game/frame/book_ui.h"
#include "game/frame/scene_controller.h"
#include "screens/kit/stage_templates.h"
#include "screens/kit/theme.h"
#include "support/engine_test.h"
#include "support/touches.h"

namespace sumweave {
namespace {

// Writes its steps into the trace, each with the frame in which it came.
class TracingScreen : public SceneUIBase {
 public:
  explicit TracingScreen(std::function<void(std::string)> note) : m_Note(std::move(note)) {}

  // The stretched button turns a tap anywhere on the screen into a trace entry, and the image
  // gives the screen something to draw when its picture is taken.
  void InitUI() override {
    m_Note("init");
    GetNode().Stretch().Add<Button>().clicked.Connect(*this, [this] { m_Note("tap"); });
    GetNode().Add<Image>(Kit::kWhite);
  }
  void ShowUI() override {
    SceneUIBase::ShowUI();
    m_Note("show");
  }
  void OnShowOver() override { m_Note("shown"); }

 private:
  void OnDestroy() override { m_Note("gone"); }

  std::function<void(std::string)> m_Note;
};

class SceneFlowTest : public EngineTest {
 protected:
  SceneFlowTest() {
    Kit::RegisterStageTemplates();
    for (const GameScene scene : EnumMembers<GameScene>()) {
      // The scene is captured by value, since the template can run long after the loop has ended.
      Templates::Register(SceneController::GetPath(scene), [this, scene](Node& root) {
        root.Add<TracingScreen>(
            [this, scene](std::string step) { Note(fmt::format("{}.{}", EnumName(scene), step)); });
      });
    }
    // Has to follow the registrations, because starting the controller already brings up the Load
    // screen. Its steps land in the trace at frame 0, where the first test reads them before any
    // Restart.
    Templates::Instantiate(SceneController::kTemplatePath, TheStage().Root());
  }

  static SceneController& Scenes() { return SceneController::Instance(); }
  // Frames count from the last Restart: at frame 118 with firstFrame 100, Home.init is added as
  // "Home.init@18 ". The trailing space separates the entries, so expected strings end in one too.
  void Note(std::string_view step) {
    trace += fmt::format("{}@{} ", step, engine->FrameCount() - firstFrame);
  }
  void Restart() {
    trace.clear();
    audio.played.clear();
    firstFrame = engine->FrameCount();
  }
  std::string Go(GameScene scene) {
    Restart();
    Scenes().LoadScene(scene, [this] { Note("done"); });
    // A second is longer than a turn, which ends at frame 30, so the returned trace holds the
    // whole change.
    Wait(1);
    return trace;
  }

  // The pictures that the frame shows on meshes, and whether one lies on the middle of the page.
  static std::vector<std::shared_ptr<const Snapshot>> ShownPictures(bool* isOnPage = nullptr) {
    DrawList list;
    BuildDrawList(list);
    const Node& leaf = Scenes().m_BookUI->m_PageAni->GetNode();
    const Vec2 middle = leaf.LocalToCanvas().Point(leaf.LocalRect().Center());
    std::vector<std::shared_ptr<const Snapshot>> pictures;
    for (const DrawCommand& command : list) {
      const auto* mesh = std::get_if<MeshDraw>(&command.content);
      if (!mesh || !mesh->snapshot) continue;
      // This is only ever set to true, so the caller must start it as false. The bounds and the
      // middle of the page are both in canvas space here.
      if (isOnPage && command.toCanvas.Bounds(command.rect).Contains(middle)) *isOnPage = true;
      // Several meshes can share one picture, so pictures are told apart by pointer and listed
      // once, in the order in which they are first drawn.
      if (!std::ranges::count(pictures, mesh->snapshot)) pictures.push_back(mesh->snapshot);
    }
    return pictures;
  }

  std::string trace;
  std::uint64_t firstFrame = 0;
};

TEST_F(SceneFlowTest, StartsOnTheLoadingPageAndLeavesItWithoutATurn) {
  const BookUI& book = *Scenes().m_BookUI;
  EXPECT_EQ(trace, "Load.init@0 Load.show@0 Load.shown@0 ");
  EXPECT_THAT(book.m_AuthorText->Text(), testing::MatchesRegex("-.+"));
  EXPECT_EQ(book.m_BookRect->Scale().x, BookUI::BookSize_Load);

  // Load goes at frame 0 but Home is built only at 18, and the callback runs right after Home's
  // show, not at the end at 30.
  EXPECT_EQ(Go(GameScene::Home), "Load.gone@0 Home.init@18 Home.show@18 done@18 Home.shown@30 ");
  EXPECT_THAT(audio.played, testing::IsEmpty());
  EXPECT_FALSE(book.m_LoadUIObj->IsActiveSelf());
  EXPECT_EQ(book.m_BookRect->Scale().x, BookUI::BookSize_Home);
}

TEST_F(SceneFlowTest, TurnsForwardEarlyAndBackLateAndKeepsHomeAndGame) {
  Go(GameScene::Home);
  // A turn forward changes the screens at frame 6 and a turn back at 18, while both end at 30.
  // Home has no "gone" here and no "init" on its return, which shows that it was kept.
  EXPECT_EQ(Go(GameScene::Game), "Game.init@6 Game.show@6 done@6 Game.shown@30 ");
  EXPECT_THAT(audio.played, testing::ElementsAre("paper_open"));
  EXPECT_EQ(Go(GameScene::Home), "Home.show@18 done@18 Home.shown@30 ");
  EXPECT_THAT(audio.played, testing::ElementsAre("paper_close"));

  PlayerModule::Instance().SetCurrentMode(GameMode::Battle);
  EXPECT_EQ(Go(GameScene::Game), "Game.show@6 done@6 Game.shown@30 ");
  EXPECT_THAT(audio.played, testing::IsEmpty());
}

TEST_F(SceneFlowTest, NothingCanBeTouchedUntilTheLastTurnHasEnded) {
  Go(GameScene::Home);
  Restart();
  Scenes().PlayFlipPageAni(
      true, [this] { Note("change"); }, [this] { Note("done"); });
  Wait(20 * kFrame);
  Scenes().PlayFlipPageAni(
      false, [this] { Note("change"); }, [this] { Note("done"); });
  Wait(20 * kFrame);
  // This is frame 40: the first turn was done at 30, but the second began at 20 and runs to 20 +
  // 30 = 50, so the tap leaves no entry.
  TapAt(*this);
  Wait(8 * kFrame);
  TapAt(*this);
  EXPECT_EQ(trace, "change@6 done@30 change@38 done@50 Home.tap@52 ");
}

// The screen that leaves hides at once, so the turning page takes its picture first, and lets it go after.
TEST_F(SceneFlowTest, TheTurningPageCarriesTheScreenThatLeftAndLetsItGo) {
  Go(GameScene::Home);
  // The first round leaves Home for Game, and the second turns a page over Game, which stays. The
  // tap at the end therefore expects Game.
  for (const bool isTurnAway : {false, true}) {
    if (isTurnAway) {
      Scenes().TurnAwayScreen();
    } else {
      Scenes().LoadScene(GameScene::Game);
    }
    Step();
    bool isOnPage = false;
    auto pictures = ShownPictures(&isOnPage);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(isOnPage);
    const auto isPicture = [](const DrawCommand& command) {
      return std::holds_alternative<SpriteDraw>(command.content);
    };
    // What the leaving screen drew, and around it the book and the table.
    EXPECT_THAT(pictures.front()->list, testing::Contains(testing::Truly(isPicture)));
    // A shared pointer held here would keep the snapshot alive, so the test keeps a weak one and
    // empties the list before it checks that the page has let go.
    const std::weak_ptr<const Snapshot> carried = pictures.front();
    pictures.clear();
    Wait(BookUI::FlipPageTime);
    EXPECT_THAT(ShownPictures(), testing::IsEmpty());
    EXPECT_TRUE(carried.expired());
  }
  // A page turned away over a screen that stays leaves it to be touched.
  Restart();
  Scenes().TurnAwayScreen();
  TapAt(*this);
  EXPECT_THAT(trace, testing::HasSubstr("Game.tap"));
}

// A page turning back lands with the screen it uncovered on its front, photographed once the screen has
// changed and without the page itself, and lets both pictures go at the end.
TEST_F(SceneFlowTest, APageTurningBackLandsWithTheNewScreenOnItsFront) {
  Go(GameScene::Game);
  // The second round turns a page back with empty callbacks and no scene change, and must show the
  // same two pictures.
  for (const bool isTab : {false, true}) {
    if (isTab) {
      Scenes().PlayFlipPageAni(false, {}, {});
    } else {
      Scenes().LoadScene(GameScene::Home);
    }
    // Two frames before the change only the leaving picture is there. Four frames later, two past
    // the change, the arriving one has joined it.
    Wait(BookUI::kCloseChangeTime - 2 * kFrame);
    auto pictures = ShownPictures();
    ASSERT_EQ(pictures.size(), 1u);
    const std::weak_ptr<const Snapshot> leaving = pictures.front();

    Wait(4 * kFrame);
    pictures = ShownPictures();
    ASSERT_EQ(pictures.size(), 2u);
    // An expired pointer would lock to null, so equality means that the page still carries the
    // very picture it began with.
    EXPECT_EQ(pictures.front(), leaving.lock());
    const std::weak_ptr<const Snapshot> arriving = pictures.back();
    const auto isPicture = [](const DrawCommand& command) {
      const auto* mesh = std::get_if<MeshDraw>(&command.content);
      return mesh && mesh->snapshot;
    };
    EXPECT_THAT(pictures.back()->list, testing::Not(testing::Contains(testing::Truly(isPicture))));
    pictures.clear();

    Wait(BookUI::FlipPageTime);
    EXPECT_THAT(ShownPictures(), testing::IsEmpty());
    EXPECT_TRUE(leaving.expired());
    EXPECT_TRUE(arriving.expired());
  }
}

TEST_F(SceneFlowTest, OfTwoChangesAtOnceOnlyTheLaterShowsItsScreen) {
  Go(GameScene::Game);
  // No frame passes between the two requests. Go clears the trace after the first, so a Guide
  // entry in the result could only come from a late change.
  Scenes().LoadScene(GameScene::Guide);
  EXPECT_EQ(Go(GameScene::Home), "Home.init@6 Home.show@6 done@6 Home.shown@30 ");
}

}  // namespace
}  // namespace sumweave
