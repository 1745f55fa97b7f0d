/*
 * Tests three small helpers at their edges: looking up enum members by name and number, reading
 * boxed values back by position and type, and formatting text from patterns and amounts. The tests
 * share no fixture and need no engine, so each stands by itself.
 */
#include <gmock/gmock.h>

#include "common/boxed_value.h"
#include "common/enum_util.h"
#include "common/text_format.h"

namespace sumweave {
namespace {

enum class Fruit { Apple, k_pear_2, Plum };

TEST(EnumUtil, KnowsExactlyTheMembers) {
  EXPECT_THAT(EnumMembers<Fruit>(), testing::ElementsAre(Fruit::Apple, Fruit::k_pear_2, Fruit::Plum));
  EXPECT_EQ(EnumName(Fruit::k_pear_2), "k_pear_2");
  EXPECT_EQ(EnumName(static_cast<Fruit>(-1)), "");
  EXPECT_EQ(EnumFromName<Fruit>("Plum"), Fruit::Plum);
  EXPECT_EQ(EnumFromInt<Fruit>(3), std::nullopt);
}

TEST(BoxedList, MissingAndMistypedPositionsReadAsNothing) {
  int calls = 0;
  // Position 0 holds a Fruit, so asking for an int there finds nothing, and position 4 is one past
  // the end.
  const BoxedList list = {Fruit::Plum, "text", [&] { return ++calls; }, nullptr};
  EXPECT_EQ(list.Get<Fruit>(0), Fruit::Plum);
  EXPECT_EQ(list.Get<int>(0), std::nullopt);
  EXPECT_EQ(list.Get<std::string>(1), "text");
  EXPECT_EQ(list.Get<int>(4), std::nullopt);
  EXPECT_FALSE(list.GetAction(1));
  EXPECT_FALSE(list.GetAction(3));
  list.GetAction(2)();
  EXPECT_EQ(calls, 1);
}

TEST(TextFormat, ABadPatternIsShownAsItStands) {
  // Text put in for a placeholder is not scanned again, so the argument "{0}" comes out unchanged.
  EXPECT_EQ(FormatText("{1}/{0}/{1}", 3, "{0}"), "{0}/3/{0}");
  EXPECT_EQ(FormatText("{2} {x} {} {0", 3), "{2} {x} {} {0");
}

TEST(TextFormat, CurrencyTexts) {
  const struct {
    int num;
    // With hasK, amounts are cut rather than rounded to tenths of a thousand: 1950 gives 1.9K, and
    // 2000 drops its zero tenth.
    bool hasK;
    const char* text;
  } cases[] = {{0, true, "0"},        {999, true, "+999"},          {1950, true, "+1.9K"},
               {2000, true, "+2K"},   {1234567, true, "+1,234.5K"}, {12345, false, "+12,345"},
               {-123, false, "-123"}, {-123456, false, "-123,456"}, {INT32_MIN, true, "2,147,483.6K"}};
  for (const auto& each : cases) EXPECT_EQ(CurrencyText(each.num, each.hasK, true), each.text);
}

}  // namespace
}  // namespace sumweave
