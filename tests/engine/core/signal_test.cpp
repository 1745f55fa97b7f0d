#include "engine/core/signal.h"

#include <gmock/gmock.h>

#include <cctype>
#include <map>
#include <string>

namespace sumweave {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Three receivers, a, b and c; `act` runs inside b's call during the first emission. Each case gives who is
// called in that emission and in the next.
TEST(SignalTest, WhatAReceiverChangesCountsFromTheNextEmission) {
  struct Case {
    std::function<void(Signal<int>&, Object& a, Object& b, Object& c, std::vector<std::string>& calls)> act;
    std::vector<std::string> first, next;
  };
  const std::map<std::string, Case> cases = {
      {"disconnects itself",
       {[](Signal<int>& signal, Object&, Object& b, Object&, auto&) { signal.Disconnect(b); },
        {"a0", "b0", "c0"},
        {"a1", "c1"}}},
      {"disconnects an earlier and a later one",
       {[](Signal<int>& signal, Object& a, Object&, Object& c, auto&) {
          signal.Disconnect(a);
          signal.DisconnectLast(c);
        },
        {"a0", "b0", "c0"},
        {"b1"}}},
      {"connects another",
       {[](Signal<int>& signal, Object&, Object& b, Object&, auto& calls) {
          signal.Connect(b, [&calls](int round) { calls.push_back("d" + std::to_string(round)); });
        },
        {"a0", "b0", "c0"},
        {"a1", "b1", "c1", "d1"}}},
      {"clears the signal", {[](Signal<int>& signal, auto&...) { signal.Clear(); }, {"a0", "b0", "c0"}, {}}},
      {"disconnects and emits again",
       {[](Signal<int>& signal, Object&, Object& b, Object& c, auto&) {
          signal.Disconnect(c);
          signal.Disconnect(b);
          signal.Emit(9);
        },
        {"a0", "b0", "a9", "c0"},
        {"a1"}}},
  };
  for (const auto& [name, test] : cases) {
    SCOPED_TRACE(name);
    Signal<int> signal;
    Object a, b, c;
    std::vector<std::string> calls;
    bool hasActed = false;
    const auto record = [&calls](std::string who) {
      return [&calls, who](int round) { calls.push_back(who + std::to_string(round)); };
    };
    signal.Connect(a, record("a"));
    signal.Connect(b, [&, inner = record("b")](int round) {
      inner(round);
      if (!std::exchange(hasActed, true)) test.act(signal, a, b, c, calls);
    });
    signal.Connect(c, record("c"));
    signal.Emit(0);
    EXPECT_THAT(calls, ElementsAreArray(test.first));
    calls.clear();
    signal.Emit(1);
    EXPECT_THAT(calls, ElementsAreArray(test.next));
  }
}

// Passing over leaves out only the passable connections; the rest keep their order, and a plain emission or a
// copy calls them all.
TEST(SignalTest, AnEmissionMayPassOverThePassableConnections) {
  Signal<> signal;
  Object owner;
  std::string calls;
  for (const char who : std::string("aBcDe")) {
    const auto record = [&calls, who] { calls += who; };
    if (std::isupper(who)) {
      signal.ConnectPassable(owner, record);
    } else {
      signal.Connect(owner, record);
    }
  }
  signal.EmitPassingOver();
  EXPECT_EQ(calls, "ace");
  calls.clear();
  signal.Emit();
  EXPECT_EQ(calls, "aBcDe");
  calls.clear();
  const Signal<> copy = signal;
  copy.EmitPassingOver();
  EXPECT_EQ(calls, "ace");
}

// A passable connection is passed over only while the question holds as it is reached, and what is connected
// and disconnected between emissions counts in the next that passes over.
TEST(SignalTest, PassingOverFollowsTheQuestionAndTheConnectionsOfTheMoment) {
  Signal<> signal;
  std::map<char, Object> owners;
  std::string calls;
  bool passes = true;
  const auto connect = [&](char who) {
    const auto record = [&calls, &passes, who] {
      calls += who;
      if (who == 'c') passes = false;
    };
    if (std::isupper(who)) {
      signal.ConnectPassable(owners[who], record);
    } else {
      signal.Connect(owners[who], record);
    }
  };
  for (const char who : std::string("aBcDe")) connect(who);
  const auto passOver = [&] {
    calls.clear();
    passes = true;
    signal.EmitPassingOver([&] { return passes; });
    return calls;
  };
  EXPECT_EQ(passOver(), "acDe");
  signal.Disconnect(owners['c']);
  EXPECT_EQ(passOver(), "ae");
  for (const char who : std::string("Fg")) connect(who);
  signal.Disconnect(owners['a']);
  EXPECT_EQ(passOver(), "eg");
  owners.erase('e');
  EXPECT_EQ(passOver(), "g");
}

TEST(SignalTest, AReceiverMayDestroyTheSignalAndAGoneOwnerIsSkipped) {
  auto signal = std::make_unique<Signal<>>();
  Object keeper;
  auto gone = std::make_unique<Object>();
  std::vector<std::string> calls;
  signal->Connect(keeper, [&] {
    calls.push_back("outer");
    if (calls.size() == 1) signal->Emit();
  });
  signal->Connect(keeper, [&, text = std::string(64, 'x')] {
    calls.push_back("destroys");
    signal.reset();
    // Still alive, as is what it captured, until the emissions return.
    calls.push_back(text.substr(0, 1));
  });
  signal->Connect(*gone, [&] { calls.push_back("gone"); });
  gone.reset();
  EXPECT_EQ(signal->Count(), 2u);
  signal->Emit();
  EXPECT_FALSE(signal);
  EXPECT_THAT(calls, ElementsAre("outer", "outer", "destroys", "x"));
}

}  // namespace
}  // namespace sumweave
