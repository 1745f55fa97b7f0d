#include "engine/ui/label.h"

#include "engine/core/stage.h"
#include "engine/core/utf8.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

// At size 20 the fake font's characters are 10 wide.
class LabelTest : public EngineTest {
 protected:
  std::string DrawnRuns() {
    DrawList list;
    BuildDrawList(list);
    std::string runs;
    for (const DrawCommand& command : list)
      runs += EncodeUtf8(std::get<TextDraw>(command.content).text) + "|";
    return runs;
  }

  Node& node = TheStage().Root().AddChild("label");
  Label& label = node.Add<Label>(TextStyle{.size = 20, .wraps = true});
};

TEST_F(LabelTest, BreaksLinesWhereEachScriptAllows) {
  node.SetSize({50, 200});
  const std::pair<const char*, const char*> cases[] = {{"ab cd efg", "ab cd|efg|"},
                                                       {"a\nb<br>c", "a|b|c|"},
                                                       {"あいうえお。か", "あいうえ|お。か|"},
                                                       {"가나다 라마바", "가나다|라마바|"},
                                                       {"1<2>0", "1<2>0|"}};
  for (const auto& [text, runs] : cases) {
    label.SetText(text);
    EXPECT_EQ(DrawnRuns(), runs);
    EXPECT_FALSE(label.Overflows()) << text;
  }
}

// A centred text comes out in lines of even length. A text at one side keeps its lines full, but a word alone
// on the last line of a paragraph takes one from the line above.
TEST_F(LabelTest, BalancesCentredLinesAndKeepsAWordFromStandingAloneAtASide) {
  node.SetSize({130, 400});
  const std::tuple<Vec2, const char*, const char*> cases[] = {
      {Anchor::kCenter, "aaa bbb ccc ddd e", "aaa bbb|ccc ddd e|"},
      {Anchor::kCenter, "ab cd ef gh ij kl mn op qr s", "ab cd ef|gh ij kl|mn op qr s|"},
      {Anchor::kCenter, "あいうえおかきくけこさしすせそた", "あいうえおかきく|けこさしすせそた|"},
      // Japanese breaks where a word begins rather than inside one, if as many lines allow it.
      {Anchor::kCenter, "あいうえおかきくけ漢字こさし", "あいうえおかきくけ|漢字こさし|"},
      {Anchor::kLeft, "aaa bbb ccc ddd e", "aaa bbb ccc|ddd e|"},
      {Anchor::kLeft, "aaa bbb ccc dd", "aaa bbb|ccc dd|"},
      {Anchor::kLeft, "ab cd ef gh ij kl mn op qr st uv wx yz", "ab cd ef gh|ij kl mn op|qr st uv|wx yz|"},
      {Anchor::kLeft, "ab cd ef gh ij kl mn op qr st uv wx yz a",
       "ab cd ef gh|ij kl mn op|qr st uv wx|yz a|"},
      {Anchor::kLeft, "aaa bbb ccc dd\nx", "aaa bbb|ccc dd|x|"},
      {Anchor::kRight, "abcdefghijkl m", "abcdefghijkl|m|"}};
  for (const auto& [alignment, text, runs] : cases) {
    label.SetAlignment(alignment).SetText(text);
    EXPECT_EQ(DrawnRuns(), runs) << text;
  }
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsAllowedAndReportsOverflow) {
  node.SetSize({100, 20});
  label.SetStyle({.size = 20, .minScale = 0.5f}).SetText("fifteen letters");
  EXPECT_FALSE(label.Overflows());
  EXPECT_GT(label.TextBounds().Width(), 95);
  EXPECT_TRUE(label.SetText("more than twenty letters").Overflows());
  EXPECT_TRUE(label.SetText("😀").Overflows());
  EXPECT_FALSE(label.SetFit(LabelFit::Width).SetText("more than twenty letters").Overflows());
  EXPECT_EQ(node.Width(), 240);
}

// A link that a line can hold is not parted; one longer than a line breaks like any text.
TEST_F(LabelTest, KeepsALinkOnOneLineWhereOneCanHoldIt) {
  node.SetSize({130, 400});
  label.SetAlignment(Anchor::kLeft);
  const std::pair<const char*, const char*> cases[] = {
      {R"(aaa bbb <link="a">cc dd ee</link> f)", "aaa bbb|cc dd ee| f|"},
      {R"(<link="a">aaaa bbbb cccc dddd</link>)", "aaaa bbbb|cccc dddd|"}};
  for (const auto& [markup, runs] : cases) {
    label.SetText(markup);
    EXPECT_EQ(DrawnRuns(), runs) << markup;
  }
}

TEST_F(LabelTest, FindsLinksButNotInTypedText) {
  node.SetSize({200, 20});
  const char* markup =
      R"(<link="terms">aaaaa</link> and then <color=#f00><link=privacy>bbbbb</link></color>)";
  label.SetText(markup);
  EXPECT_EQ(label.ShownText(), "aaaaa and then bbbbb");
  EXPECT_EQ(label.LinkAt(node.LocalToWorld({-80, 0})), "terms");
  EXPECT_EQ(label.LinkAt(node.LocalToWorld({80, 0})), "privacy");
  EXPECT_EQ(label.LinkAt({}), std::nullopt);
  EXPECT_EQ(label.SetPlainText(markup).ShownText(), markup);
}

}  // namespace
}  // namespace sumweave
