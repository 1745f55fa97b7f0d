/*
 * Writes entries to the analytics log and reads the file back to check its size limit, which lines
 * survive and how odd input is stored.
 */
#include "services/local/analytics_log.h"

#include <fstream>

#include "common/split_util.h"
#include "engine/core/files.h"
#include "support/engine_test.h"

namespace sumweave {
namespace {

using AnalyticsLogTest = EngineTest;

TEST_F(AnalyticsLogTest, StaysWithinItsLimitAcrossLaunchesAndKeepsTheNewestLinesWhole) {
  constexpr size_t kLimit = 1000;
  const auto file = dataDir / "analytics.jsonl";
  const auto lineOf = [](int64_t n) {
    return fmt::format(R"({{"to":"social","name":"e","params":{{"n":{}}}}})", n);
  };

  // The count runs on across launches, so the number in a line tells which write it came from. An
  // entry with a three-digit number takes 46 bytes with its line break, so 21 of them fit into
  // 1000.
  int64_t written = 0;
  for (int launch = 0; launch < 20; ++launch) {
    AnalyticsLog log(file, kLimit);
    for (int i = 0; i < 7; ++i) log.Write("social", "e", {{"n", ++written}});

    // The log is still open here, so its writes must reach the file without waiting for its
    // destruction.
    const std::string text = ReadFile(file).value();
    EXPECT_LE(text.size(), kLimit);
    const auto lines = SplitUtil::SplitViews(text, '\n');
    ASSERT_GE(lines.size(), 7u);
    // The kept lines must be the last ones without a gap: with 7 written and 7 kept, n starts at 0
    // and the first line expected is 1.
    int64_t n = written - std::ssize(lines);
    for (const std::string_view line : lines) EXPECT_EQ(line, lineOf(++n));
  }
}

// Of a file grown far past the limit elsewhere, only the newest lines are read and kept.
TEST_F(AnalyticsLogTest, AFileFarPastItsLimitKeepsItsNewestLines) {
  const auto file = dataDir / "analytics.jsonl";
  std::string text;
  for (int n = 0; n < 10'000; ++n) text += fmt::format("line {}\n", n);
  std::ofstream(file) << text;
  AnalyticsLog(file, 1000).Write("social", "e", {});
  const std::string kept = ReadFile(file).value();
  EXPECT_LE(kept.size(), 1000u);
  // A cut in the middle of a line would leave a broken start, so this shows that the oldest kept
  // line is whole.
  EXPECT_TRUE(kept.starts_with("line ")) << kept.substr(0, 20);
  EXPECT_NE(kept.find("line 9999\n{"), std::string::npos);
}

TEST_F(AnalyticsLogTest, BadBytesAndAMissingFolderDoNoHarm) {
  AnalyticsLog(dataDir / "missing" / "log").Write("analytics", "lost", {});
  AnalyticsLog(dataDir / "log").Write("analytics", "a\n\xFF", {});
  // The line break in the name is escaped, which keeps the entry on one line, and the byte that is
  // not valid UTF-8 becomes U+FFFD.
  EXPECT_EQ(ReadFile(dataDir / "log"), "{\"to\":\"analytics\",\"name\":\"a\\n\uFFFD\",\"params\":{}}\n");
}

}  // namespace
}  // namespace sumweave
