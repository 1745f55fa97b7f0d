/*
 * Checks a bounded list of rewarded revenues against the preference keys it is kept in. The cases
 * read and write those keys directly, so the numbering of the keys is tested along with the
 * results.
 */
#include "nuvolo/ads/revenue_history.h"

#include "nuvolo/ads/ad_const.h"
#include "support/engine_test.h"

namespace sumweave::Nuvolo {
namespace {

using testing::ElementsAre;

class RevenueHistoryTest : public EngineTest {
 protected:
  static std::string Key(int index) { return fmt::format("history_max_REWARDED_revenue_{}", index); }

  static std::vector<float> Stored() {
    std::vector<float> revenues;
    // Stops at the first missing index, so a key left beyond a gap would not show up here.
    for (int i = 0; Prefs().HasKey(Key(i)); ++i) revenues.push_back(Prefs().GetFloat(Key(i)));
    return revenues;
  }

  RevenueHistory history{AdConst::HISTORY_MAX_REVENUE, AdFormat::REWARDED};
};

TEST_F(RevenueHistoryTest, KeepsTheLatestRevenuesAndLeavesNoKeyBehindWhenItShrinks) {
  history.SetSize(5);
  for (const double revenue : {9, 1, 2, 3, 4, 5}) history.Add(revenue);
  EXPECT_THAT(Stored(), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(history.Max(), 5);

  history.SetSize(2);
  history.Add(0.5);
  EXPECT_THAT(Stored(), ElementsAre(5, 0.5));
}

TEST_F(RevenueHistoryTest, ReadsBackWhatIsStoredWhateverSizeItIsGiven) {
  Prefs().SetFloat(Key(0), -1);
  Prefs().SetFloat(Key(2), -2);
  history.SetSize(-4);
  EXPECT_EQ(history.Max(), 0);
  EXPECT_TRUE(history.IsEmpty());

  history.SetSize(INT64_MAX);
  // The maximum never falls below 0, even though -1 and -2 are stored.
  EXPECT_EQ(history.Max(), 0);
  // Key 1 is missing, and the history reads on past it to key 2.
  EXPECT_THAT(history.Revenues(), ElementsAre(-1, -2));
}

}  // namespace
}  // namespace sumweave::Nuvolo
