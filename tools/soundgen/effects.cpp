/*
 * Holds the table of recipes that main turns into wave files. A recipe pairs a name and a target
 * loudness with a function that mixes voices onto a Track, at times in seconds from the start of
 * the sound. Render calls that function on a fresh Track and then scales the result to the target,
 * so the gains inside a recipe only set the balance between its voices. The name becomes the file
 * name.
 */
#include "soundgen/effects.h"

namespace sumweave {
namespace {

// Every effect is in C major, so that those which overlap agree.
// clang-format off
enum : Note {
  C3 = 48,                            G3 = 55, A3 = 57,
  C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69,
  C5 = 72, D5 = 74, E5 = 76,          G5 = 79, A5 = 81, B5 = 83,
  C6 = 84, D6 = 86, E6 = 88,          G6 = 91, A6 = 93,
  C7 = 96,
};
// clang-format on

constexpr Partial kWoodBlock[] = {{1, 1, 0.1}, {2.4, 0.35, 0.045}, {4.1, 0.12, 0.025}};
// Strike leaves out partials above 9000 Hz, so from B5 up (988 Hz times 9.2 is about 9087) the
// last one here is not heard.
constexpr Partial kMarimba[] = {{1, 1, 0.55}, {2, 0.1, 0.3}, {4, 0.22, 0.13}, {9.2, 0.04, 0.04}};
// The pair at 1 and 1.003 drifts in and out of step, so the tone shimmers: at C6, 1046.5 Hz, it
// beats about three times a second.
constexpr Partial kMusicBox[] = {{1, 0.8, 1.1}, {1.003, 0.2, 1.1}, {2, 0.16, 0.6}, {5.4, 0.05, 0.12}};
constexpr Partial kFeltPiano[] = {{1, 1, 1.3}, {2, 0.4, 0.9}, {3, 0.14, 0.5}, {4, 0.05, 0.3}};
constexpr Partial kCoin[] = {{1, 1, 0.28}, {1.5, 0.2, 0.16}, {2.76, 0.18, 0.09}};

// The more often a player hears an effect, the quieter it is.
constexpr double kFaint = -26;
constexpr double kSoft = -23;
constexpr double kClear = -20;
constexpr double kBright = -18;

// The closing chord that all the celebrations share.
void Flourish(Track& t, double at) {
  // Steps of 12 ms make one rolled chord, its last note 36 ms after the first. The music box
  // follows at 60, 130 and 200 ms.
  t.Run(kFeltPiano, at, 0.012, {C4, G4, C5, E5}, 0.4);
  t.Strike(kMarimba, at, C6);
  t.Run(kMusicBox, at + 0.06, 0.07, {E6, G6, C7}, 0.35);
}

// Outlasts the longest search for a rival, five seconds; the game cuts it short.
void Search(Track& t) {
  // Four bars of eight beats of 0.16 s last 5.12 s. Fewer bars or a shorter beat would no longer
  // cover the five seconds.
  constexpr int kBars = 4;
  constexpr double kBeat = 0.16;
  for (int bar = 0; bar < kBars; ++bar) {
    const double at = bar * 8 * kBeat;
    t.Run(kWoodBlock, at, kBeat, {C5, G5, E5, G5, D5, A5, E5, G5});
    t.Run(kMarimba, at, 4 * kBeat, {C4, bar % 2 == 0 ? G4 : A4}, 0.4);
  }
}

// The lambdas capture nothing, as they must to convert to the plain function pointer in Effect. An
// entry without loopSeconds plays once and has its tail trimmed. Names have to differ, because a
// later entry of the same name would overwrite the earlier one's file.
constexpr Effect kEffects[] = {
    {"click", kFaint,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, G5);
       t.Bubble(0, 0.06, C5, G5, 0.5);
     }},
    {"chose", kFaint,
     [](Track& t) {
       t.Bubble(0, 0.13, G4, G5);
       t.Strike(kWoodBlock, 0.02, C6, 0.2);
     }},
    {"put", kSoft,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, C5);
       t.Bubble(0, 0.12, G4, C4, 0.6);
     }},
    {"correct", kClear,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, C5, 0.6);
       t.Run(kMarimba, 0, 0.07, {E5, G5, C6});
       t.Strike(kMusicBox, 0.14, C6, 0.35);
     }},
    {"wrong", kSoft,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, C4, 0.6);
       // D4 - 1 is 61, a semitone below D4. The enum has no name for it, as it lies outside C
       // major.
       t.Run(kMarimba, 0, 0.12, {F4, D4 - 1});
     }},
    {"dialog_on", kFaint,
     [](Track& t) {
       t.Rustle(0, 0.12, 700, 1800, 0.6);
       t.Bubble(0.03, 0.2, C5, G5);
     }},
    {"dialog_off", kFaint,
     [](Track& t) {
       t.Rustle(0, 0.12, 1600, 600, 0.6);
       t.Bubble(0.02, 0.18, E5, G4);
     }},
    {"paper_open", kFaint,
     [](Track& t) {
       t.Rustle(0, 0.09, 2200, 3200, 0.35);
       t.Rustle(0.04, 0.34, 900, 3000);
       t.Rustle(0.33, 0.08, 1500, 700, 0.9);
     }},
    {"paper_close", kFaint,
     [](Track& t) {
       t.Rustle(0, 0.34, 2800, 800);
       t.Rustle(0.28, 0.08, 1100, 500, 1.1);
       t.Bubble(0.31, 0.1, G3, C3, 0.2);
     }},
    {"number_appear", kSoft,
     [](Track& t) {
       t.Run(kWoodBlock, 0, 0.05, {C5, D5, E5, G5, A5, C6, D6, E6});
       t.Strike(kMarimba, 0.35, E6, 0.3);
     }},
    {"num_increase", kSoft,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.06, {G5, A5, C6, D6});
     }},
    {"get_hint", kClear,
     [](Track& t) {
       t.Run(kMusicBox, 0, 0.05, {G5, C6, D6, G6});
       t.Rustle(0, 0.3, 2000, 4000, 0.25);
     }},
    {"complete_banner", kClear,
     [](Track& t) {
       t.Rustle(0, 0.16, 900, 2600, 0.8);
       t.Run(kMarimba, 0.04, 0.08, {G5, C6});
       t.Run(kMusicBox, 0.2, 0.012, {C6, E6, G6}, 0.5);
     }},
    {"win", kBright,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.11, {C5, E5, G5, C6});
       t.Run(kMarimba, 0.5, 0.11, {A5, B5});
       // The bass moves every 0.25 s, so F4 falls at 0.5 s together with A5 above it. B5 at 0.61 s
       // then leads into the chord at 0.74 s.
       t.Run(kMarimba, 0, 0.25, {C4, G4, F4}, 0.6);
       Flourish(t, 0.74);
     }},
    {"lose", kClear,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.2, {G5, E5, D5});
       t.Run(kFeltPiano, 0.62, 0.02, {A3, E4, A4, C5}, 0.5);
     }},
    {"box_shake", kSoft,
     [](Track& t) {
       t.Run(kWoodBlock, 0, 0.07, {G4, E4, A4});
       t.Run(kCoin, 0.09, 0.06, {E6, G6}, 0.18);
       t.Strike(kWoodBlock, 0.36, C4);
     }},
    {"treasure_open", kBright,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, G4, 1.4);
       t.Rustle(0, 0.4, 700, 3600, 0.9);
       t.Run(kFeltPiano, 0.06, 0.02, {C4, G4, E5}, 0.4);
       t.Run(kMusicBox, 0.08, 0.055, {C5, G5, C6, D6, E6, G6, C7}, 0.6);
     }},
    {"coin_appear", kSoft,
     [](Track& t) {
       t.Run(kCoin, 0, 0.045, {G6, E6, A6, G6, C7});
     }},
    {"coin_fly", kFaint,
     [](Track& t) {
       t.Rustle(0, 0.42, 800, 3600);
       t.Run(kCoin, 0.1, 0.09, {C6, E6, G6}, 0.12);
     }},
    {"coin_collect", kFaint,
     [](Track& t) {
       t.Strike(kCoin, 0, G6, 0.6);
       t.Strike(kCoin, 0.035, C7);
     }},
    {"progress", kFaint,
     [](Track& t) {
       // Eight notes 0.06 s apart fill the 0.48 s loop exactly, so the first returns one step
       // after the last. A change to the count or the step needs a new loop length too.
       t.Run(kWoodBlock, 0, 0.06, {G5, C6, A5, C6, G5, C6, A5, D6});
     },
     0.48},
    {"progressdone", kSoft,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, D6, 0.6);
       t.Run(kMusicBox, 0.08, 0.01, {C6, G6}, 0.6);
     }},
    {"levelup", kClear,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.06, {G4, C5, E5, G5, C6});
       t.Run(kMusicBox, 0.3, 0.01, {G5, E6}, 0.6);
     }},
    {"medalup", kBright,
     [](Track& t) {
       t.Rustle(0, 0.36, 600, 3400, 0.9);
       t.Run(kMusicBox, 0.1, 0.055, {G5, A5, C6, D6}, 0.4);
       Flourish(t, 0.33);
     }},
    {"rank_up", kFaint, [](Track& t) { t.Bubble(0, 0.07, G5, C6); }},
    {"rank_putdown", kClear,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, G4);
       t.Bubble(0, 0.2, E4, G3);
       t.Run(kMusicBox, 0.03, 0.03, {G5, C6}, 0.35);
     }},
    {"matching", kFaint, Search},
    {"match_success", kClear,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.09, {G5, G5, C6});
       t.Run(kFeltPiano, 0.18, 0.01, {C4, G4, E5}, 0.45);
       t.Strike(kMusicBox, 0.18, E6, 0.4);
     }},
    {"countdown", kClear,
     [](Track& t) {
       t.Run(kMarimba, 0, 1, {G5, G5, G5});
       t.Run(kWoodBlock, 0, 1, {G4, G4, G4}, 0.5);
       // The three counts fall at 0, 1 and 2 s, and this chord takes the place of a fourth.
       t.Run(kMusicBox, 3, 0.01, {C5, C6, E6, G6}, 0.5);
     }},
    {"Wincrown", kBright,
     [](Track& t) {
       t.Run(kMarimba, 0, 0.07, {G5, B5});
       Flourish(t, 0.16);
     }},
    {"PKlose", kClear,
     [](Track& t) {
       t.Strike(kWoodBlock, 0, E4, 0.7);
       t.Run(kFeltPiano, 0, 0.17, {E5, C5, A4});
       t.Strike(kFeltPiano, 0.34, A3, 0.6);
     }},
};

}  // namespace

// The table has static lifetime, so the span and the names stay valid until the program ends.
std::span<const Effect> AllEffects() { return kEffects; }

}  // namespace sumweave
