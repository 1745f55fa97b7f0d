/*
 * Fixes the exact form in which preferences are stored, since saved data has to stay readable, and
 * how damaged data reads. Values are written through the typed helpers and compared with the raw
 * storage, or planted as raw strings and read back through the helpers.
 */
#include "common/player_prefs_util.h"

#include "common/player_prefs_json.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using namespace PlayerPrefsUtil;
using testing::ElementsAre;
using testing::Pair;
using PlayerPrefsUtilTest = EngineTest;

// The numeric values are what gets stored: Second with 2 becomes "1_2".
enum class Kind { First, Second };

TEST_F(PlayerPrefsUtilTest, WritesTheStoredForms) {
  SetBool("flag", true);
  SetDateTime("date", DateTime::UnixEpoch());
  SetIntList("list", {});
  SetDic<Kind>("counts", {{Kind::Second, 2}, {Kind::First, 10}});
  SetTimeDic<Kind>("dates", {{Kind::Second, DateTime::UnixEpoch()}});
  SetVector2("point", {1.5f, -2});
  Relaunch();

  // Pairs keep the order in which they were given, and a vector is split over two keys.
  EXPECT_EQ(storage.values, (PreferenceMap{{"flag", "1"},
                                           {"date", "621355968000000000"},
                                           {"list", ""},
                                           {"counts", "1_2,0_10"},
                                           {"dates", "1_621355968000000000"},
                                           {"point_1", 1.5},
                                           {"point_2", -2.0}}));
  EXPECT_THAT(GetTimeDic<Kind>("dates"), ElementsAre(Pair(Kind::Second, DateTime::UnixEpoch())));
}

TEST_F(PlayerPrefsUtilTest, DamagedTextsReadAsNeutralValues) {
  const DateTime fallback(2020, 1, 1);
  EXPECT_EQ(GetDateTime("key", fallback), fallback);
  EXPECT_TRUE(GetBool("key", true));
  // A key that exists but cannot be read gives the epoch or false, not the caller's fallback,
  // which is for absent keys.
  for (const char* text : {"true", "-5", "9999999999999999999"}) {
    SetString("key", text);
    EXPECT_EQ(GetDateTime("key", fallback), DateTime::UnixEpoch()) << text;
    EXPECT_FALSE(GetBool("key", true)) << text;
  }

  SetString("key", "0_10,x,1_2_3,7,1_2,0_99");
  // Entries that are not exactly a pair are dropped, and of a repeated key the first value, 10,
  // counts. Read as a list of numbers, the same text yields just the 7.
  EXPECT_THAT(GetDic<Kind>("key"), ElementsAre(Pair(Kind::First, 10), Pair(Kind::Second, 2)));
  EXPECT_THAT(GetIntList("key"), ElementsAre(7));
}

TEST_F(PlayerPrefsUtilTest, AnObjectThatCannotBeWrittenLeavesTheOldOne) {
  using Words = std::vector<std::string>;
  Set("key", Words{"a", "b"});
  // The byte 0xFF is not valid UTF-8 and cannot be written as JSON, so the text must be complete
  // before the old one is replaced.
  Set("key", Words{"\xFF"});
  EXPECT_THAT(TakeProblems(), ElementsAre(testing::StartsWith("Save Level : ")));
  EXPECT_THAT(Get<Words>("key"), ElementsAre("a", "b"));
  // A stored list does not fit an int, so the fallback is returned.
  EXPECT_EQ(Get("key", 7), 7);
}

}  // namespace
}  // namespace sumweave
