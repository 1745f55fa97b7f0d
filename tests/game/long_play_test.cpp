#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>

#include "common/number_text.h"
#include "game/battle/battle_manager.h"
#include "game/daily/daily_challenge_manager.h"
#include "game/daily/daily_task_manager.h"
#include "game/rank/rank_manager.h"
#include "game/rank/rank_season_data.h"
#include "game/rules_test.h"

namespace sumweave {
namespace {

using namespace GamePlay;
using namespace GameConst;

// How many days a run plays, unless SUMWEAVE_DAYS says otherwise.
constexpr int kDays = 45;
// Memory that the heap may gain beyond the growth of the save, for its own bookkeeping and caches.
constexpr std::size_t kHeapSlack = 4 << 20;
// How many bytes of memory a byte of the save may cost: the text read, and what it reads as.
constexpr std::size_t kBytesPerSavedByte = 16;
// The first days fill the caches and the boards; growth counts from then on.
constexpr int kWarmUpDays = 14;

int Days() {
  const char* setting = std::getenv("SUMWEAVE_DAYS");
  return ParseInt(setting ? setting : "").value_or(kDays);
}

// Under AddressSanitizer, whose allocator glibc doesn't see, this is always 0, and only the turns are
// checked.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

// Counts the days, weeks or months that a calendar has begun, and checks that they follow one another.
class Turns {
 public:
  explicit Turns(std::string_view what) : m_What(what) {}

  // `start` is when the period that holds today began; `next` what the period after `last` begins with.
  void See(DateTime start, DateTime expected) {
    if (m_Last && start != *m_Last) {
      EXPECT_EQ(start, expected) << m_What << " after " << m_Last->ToString();
      ++count;
    }
    m_Last = start;
  }
  std::optional<DateTime> Last() const { return m_Last; }

  int count = 0;

 private:
  std::string_view m_What;
  std::optional<DateTime> m_Last;
};

// Plays every mode every day for many days, with the app sometimes left open over midnight and sometimes
// closed, and checks that each day, week and month begins once, in turn, and that memory grows only with what
// is stored.
TEST_F(RulesTest, EveryDayWeekAndMonthTurnsOnceAndMemoryFollowsTheSave) {
  const int days = Days();
  StartWith(30, DateTime(2026, 3, 10, 12));
  Turns dayTurns("day"), weekTurns("week"), monthTurns("month"), calendarTurns("calendar month");
  int seasonRewards = 0;
  std::size_t heapAtStart = 0, saveAtStart = 0;
  const auto saveSize = [&] {
    std::size_t size = 0;
    for (const auto& [key, value] : storage.values) {
      const auto* text = std::get_if<std::string>(&value);
      size += key.size() + (text ? text->size() : sizeof(std::int64_t));
    }
    return size;
  };

  for (int day = 0; day < days; ++day) {
    SCOPED_TRACE(fmt::format("day {}", day));
    const DateTime today = TimeCenter::Instance().GetNowDate(true);
    for (const RankType type : {RankType::DoctoralHat, RankType::Battle}) {
      // As the Home scene does when it shows a finished season.
      if (RankManager::Instance().HasSeasonReward(type)) ++seasonRewards;
      RankManager::Instance().UpdateNewSeason(type);
    }

    const auto tasks = DailyTaskManager::Instance().GetNowData();
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->NowDate, today);
    dayTurns.See(tasks->NowDate, dayTurns.Last().value_or(today).AddDays(1));
    const auto& week = RankManager::Instance().CommonSeasonData();
    ASSERT_TRUE(week);
    EXPECT_TRUE(week->StartDate() <= today && today < week->EndDate()) << today.ToString();
    weekTurns.See(week->StartDate(), weekTurns.Last().value_or(today).AddDays(7));
    const auto& month = BattleManager::Instance().NowSeasonData();
    EXPECT_EQ(month->Date(), today.FirstOfMonth());
    monthTurns.See(month->Date(), monthTurns.Last().value_or(today).AddMonths(1));
    const auto calendar = DailyChallengeManager::Instance().GetTodayData();
    EXPECT_EQ(calendar.dayData->Date, today);
    calendarTurns.See(calendar.monthData->Date, calendarTurns.Last().value_or(today).AddMonths(1));

    for (const int mode : {RelaxModeType, ExpertModeType, DailyModeType}) PlayAndWin(mode);
    day % 3 == 0 ? PlayAndLoseBattle() : PlayAndWin(BattleModeType);

    if (day == kWarmUpDays) {
      heapAtStart = HeapInUse();
      saveAtStart = saveSize();
    }
    // Over midnight to noon, with the app open on some days and closed on others.
    if (day % 2 == 0) {
      for (int hour = 0; hour < 24; ++hour) Step(3600);
    } else {
      Restart(kDay);
    }
  }

  const int weeks = days / 7, months = days / 31;
  EXPECT_EQ(dayTurns.count, days - 1);
  EXPECT_GE(weekTurns.count, weeks - 1);
  EXPECT_LE(weekTurns.count, weeks + 1);
  EXPECT_GE(monthTurns.count, months);
  EXPECT_LE(monthTurns.count, months + 1);
  EXPECT_EQ(calendarTurns.count, monthTurns.count);
  if (days > kWarmUpDays) {
    const std::size_t heapGrowth = HeapInUse() - std::min(HeapInUse(), heapAtStart);
    const std::size_t saveGrowth = saveSize() - std::min(saveSize(), saveAtStart);
    EXPECT_LE(heapGrowth, kBytesPerSavedByte * saveGrowth + kHeapSlack);
    std::cout << fmt::format(
        "{} days: {} days, {} weeks and {} months begun, {} season rewards; from day {} the heap grew by {} "
        "KiB and "
        "the save by {} KiB, to {} KiB\n",
        days, dayTurns.count, weekTurns.count, monthTurns.count, seasonRewards, kWarmUpDays,
        heapGrowth / 1024, saveGrowth / 1024, saveSize() / 1024);
  }
}

}  // namespace
}  // namespace sumweave
