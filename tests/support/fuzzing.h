/*
 * Searches for texts that upset a reader by random edits. Run picks a text from the pool, Mangle
 * applies a few edits to a copy, and the reader judges the result; accepted texts go back into the
 * pool as starting points. All choices come from m_Random, so the order of texts follows from the
 * seed, the samples and the reader's answers, while the clock decides only how far a run gets. The
 * code counts on Range leaving out its upper bound.
 */
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "common/number_text.h"
#include "engine/core/random.h"

namespace sumweave {

// Feeds a reader texts made by mangling good ones, for a set time: SUMWEAVE_FUZZ_SECONDS, or a moment in an
// ordinary run. A text that the reader takes joins the good ones, so that the mangling goes deeper round by
// round. The same seed gives the same texts, in the same order.
class TextFuzzer {
 public:
  // Returns whether it took the text.
  using Reader = std::function<bool(const std::string& text)>;

  static constexpr double kOrdinarySeconds = 0.5;

  // Needs at least one sample, since both Run and the splicing edit pick from the pool.
  TextFuzzer(std::vector<std::string> samples, std::uint64_t seed = 1)
      : m_Pool(std::move(samples)), m_Random(seed) {}

  struct Tally {
    std::int64_t tried = 0;
    std::int64_t taken = 0;
  };

  Tally Run(const Reader& read) {
    using Clock = std::chrono::steady_clock;
    const char* setting = std::getenv("SUMWEAVE_FUZZ_SECONDS");
    // Without a setting that parses as a number, the run takes kOrdinarySeconds. A setting of 0
    // ends it before the first text.
    const double seconds = ParseDouble(setting ? setting : "").value_or(kOrdinarySeconds);
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Tally tally;
    // The time is checked between texts, so a slow reader can run past the end. Counting in the
    // loop header includes the rejected texts, which leave the body through `continue`.
    for (; Clock::now() < end; ++tally.tried) {
      std::string text = Mangle(m_Random.Pick(m_Pool));
      if (!read(text)) continue;
      ++tally.taken;
      // Once the pool is full, accepted texts are still counted but no longer kept, which bounds
      // the memory of a long run.
      if (m_Pool.size() < kLargestPool) m_Pool.push_back(std::move(text));
    }
    std::cout << fmt::format("{} texts tried, {} taken\n", tally.tried, tally.taken);
    return tally;
  }

  // Takes the text by value, so the pool's entry survives its own mangling. It makes 1 to 4 edits,
  // each on the result of the one before.
  std::string Mangle(std::string text) {
    for (int edits = m_Random.Range(1, kMostEdits + 1); edits > 0; --edits) Edit(text);
    return text;
  }

 private:
  static constexpr int kMostEdits = 4;
  static constexpr std::size_t kLargestPool = 4000;
  static constexpr std::size_t kLongestText = 1 << 16;
  // The separators of our stored and remote forms, and numbers at the edges of their types.
  static constexpr std::array<std::string_view, 30> kPieces{"",
                                                            "0",
                                                            "1",
                                                            "-1",
                                                            "2",
                                                            "9",
                                                            "_",
                                                            ",",
                                                            ";",
                                                            "|",
                                                            "#",
                                                            ":",
                                                            "\"",
                                                            "{",
                                                            "}",
                                                            "[",
                                                            "]",
                                                            "-",
                                                            ".",
                                                            " ",
                                                            "null",
                                                            "true",
                                                            "1e309",
                                                            "2147483647",
                                                            "-2147483648",
                                                            "9223372036854775807",
                                                            "-9223372036854775808",
                                                            "\xC3\xA9",
                                                            "\xFF",
                                                            std::string_view("\0", 1)};

  // Makes one of seven kinds of edit in place. Some draws change nothing, such as inserting the
  // empty piece or replacing a digit by itself.
  void Edit(std::string& text) {
    const auto at = [&] {
      // Any position from 0 to the size, both included: 0 to 4 for "12,7". The end is a valid
      // place for insert, erase and substr; anything beyond it would make them throw.
      return static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(text.size()) + 1));
    };
    switch (m_Random.Range(0, 7)) {
      case 0:  // replace one character
        // Here the position must hold a character, so the end is moved back by one: in "12,7" 4
        // becomes 3. The piece can be longer than what it replaces, as when "null" at 2 gives
        // "12null7", or empty, which deletes the character.
        if (!text.empty()) text.replace(std::min(at(), text.size() - 1), 1, m_Random.Pick(kPieces));
        break;
      case 1:  // insert
        text.insert(at(), m_Random.Pick(kPieces));
        break;
      case 2: {  // cut out a stretch
        const std::size_t from = at();
        // Cuts 1 to 15 characters, or fewer where the text ends sooner: 5 from position 1 of
        // "12,7" leaves "1".
        text.erase(from, static_cast<std::size_t>(m_Random.Range(1, 16)));
        break;
      }
      case 3: {  // repeat a stretch
        const std::size_t from = at();
        // Copied out before the insertion changes the text. Three characters from the start of
        // "12,7" give "12,12,7".
        const std::string stretch = text.substr(from, static_cast<std::size_t>(m_Random.Range(1, 64)));
        // Without the limit, texts that are accepted and repeated again and again could keep
        // growing through this edit. The size is checked before inserting, so the result can
        // exceed it by up to 63 characters.
        if (text.size() < kLongestText) text.insert(from, stretch);
        break;
      }
      case 4:  // cut short
        // The position is never beyond the size, so this only shortens, down to an empty text at
        // 0.
        text.resize(at());
        break;
      case 5: {  // change a digit
        const std::size_t from = at();
        // Takes the first digit at or after the position: from 2 in "12,7" that is the 7. If none
        // follows, the text stays as it is.
        const std::size_t digit = text.find_first_of("0123456789", from);
        if (digit != std::string::npos) text[digit] = static_cast<char>('0' + m_Random.Range(0, 10));
        break;
      }
      default: {  // splice in a piece of another text
        // A reference is enough, because the pool doesn't change during an edit. The pick can be
        // the very text that this one was made from.
        const std::string& other = m_Random.Pick(m_Pool);
        const std::size_t from =
            static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(other.size()) + 1));
        text.insert(at(), other.substr(from, static_cast<std::size_t>(m_Random.Range(1, 32))));
        break;
      }
    }
  }

  std::vector<std::string> m_Pool;
  Random m_Random;
};

}  // namespace sumweave
