/*
 * Writes a list of preference changes to text and reads it back, expecting equality, then expects
 * shortened or malformed texts to give no result at all rather than part of a list.
 */
#include "engine/platform/system/pending_changes.h"

#include <gmock/gmock.h>

namespace sumweave {
namespace {

using namespace std::string_literals;

TEST(PendingChangesTest, RoundTripsAnyBytesAndRefusesEveryCut) {
  // The `s` suffix keeps the bytes after `\0`; keys and values holding `end` and newlines would
  // trip a reader that looked for the marker instead of counting bytes. -9'000'000'000 needs more
  // than 32 bits.
  const PendingChanges changes{
      {"", PreferenceValue("empty key"s)},
      {"board", PreferenceValue("t 3 4\nend\n\0é"s)},
      {"coins", PreferenceValue(std::int64_t{-9'000'000'000})},
      {"deleted", std::nullopt},
      {"end\n", PreferenceValue(""s)},
      {"speed", PreferenceValue(0.1)},
      {"huge", PreferenceValue(-1e300)},
  };
  const std::string text = WritePendingChanges(changes, "1767.42");
  EXPECT_EQ(ReadPendingChanges(text), (PendingFile{"1767.42", changes}));
  EXPECT_EQ(ReadPendingChanges(WritePendingChanges({}, "x")), (PendingFile{"x", {}}));
  // The first form, which has no stamp.
  EXPECT_EQ(ReadPendingChanges("sumweave pending changes 1\ni 5 1\ncoins7\nend\n"),
            (PendingFile{"", {{"coins", PreferenceValue(std::int64_t{7})}}}));

  // Starts at the empty text and stops one byte short of the whole, which alone is valid.
  for (std::size_t length = 0; length < text.size(); ++length)
    EXPECT_EQ(ReadPendingChanges(text.substr(0, length)), std::nullopt) << length;
  // In `i 5 2`, five bytes give the key `coins` and two the value `x1`, no integer. The last
  // length overflows 64 bits.
  for (const std::string_view damaged :
       {"sumweave pending changes 2\nend\n", "sumweave pending changes 2 \nend\n",
        "sumweave pending changes 2 a b\nend\n", "sumweave pending changes 3 a\nend\n",
        "sumweave pending changes 1\ni 5 2\ncoinsx1\nend\n",
        "sumweave pending changes 1\nd 4 1\ngonex\nend\n", "sumweave pending changes 1\nr 1 3\nxabc\nend\n",
        "sumweave pending changes 1\nq 1 1\nxy\nend\n",
        "sumweave pending changes 1\nt 1 99999999999999999999\nx"})
    EXPECT_EQ(ReadPendingChanges(damaged), std::nullopt) << damaged;
}

}  // namespace
}  // namespace sumweave
