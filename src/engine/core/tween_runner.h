#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/object.h"

namespace sumweave {

class Node;

// One animation. With `apply` it drives a value; with `entries` it is a sequence; with neither, and no
// length, it is a callback in a sequence. Times are seconds from its own beginning, delay included.
struct TweenState {
  struct Entry {
    double time;
    std::shared_ptr<TweenState> tween;
  };

  ~TweenState();

  void Nest(double time, std::shared_ptr<TweenState> tween);
  void NestCallback(double time, Action callback);

  double Length() const;
  bool IsSilenced() const;
  // Plays forwards to `time`.
  void Seek(double time);
  // The next time at which something in it starts or ends, while it plays.
  double NextEvent() const;
  // How long until it next changes something that matters, when the frames that run while anything moves
  // come `frame` seconds apart.
  double IdleSeconds(double frame) const;

  // What playing asks of every tween in a frame comes first, side by side: after a sleep, each line of
  // memory read is a wait.
  Handle<const Object> owner;
  TweenState* parent = nullptr;
  double cycle = 0;  // the length of one loop
  double delay = 0;
  double elapsed = 0;
  double playhead = 0;         // among the entries
  std::vector<Entry> entries;  // by time, then in the order added
  // How many entries from the first have finished in this loop. Nothing of theirs runs again until it
  // starts over, so playing on begins after them.
  std::size_t finishedEntries = 0;
  int loops = 1;
  int loopsDone = 0;
  Ease ease = Ease::Linear;
  bool isNested = false;
  bool isStarted = false;
  bool isFinished = false;
  bool isKilled = false;
  std::function<void(float)> apply;
  Action onUpdate;

  double lead = 0;  // played already when it starts (Tween::StartAhead)
  Action begin;
  std::function<bool()> isStill;  // `apply` changes nothing, once started
  // Whether `apply` at an eased progress would show just what is shown now, as where what it sets lands on
  // whole pixels.
  std::function<bool(float)> showsAsNow;
  double lastAppendTime = 0;
  Action onStart;
  Action onComplete;
  // For a tween that drives a value, from its first start: the owner if it is a node, or the owner's node.
  // While that is hidden, what the tween drives isn't seen.
  Handle<const Node> ownerNode;

 private:
  double LoopStart() const { return delay + loopsDone * cycle; }
  // The eased progress at a time in the present loop, as `apply` is given it.
  float ProgressAt(double time) const;
  // Nothing but `apply` happens as it plays, once.
  bool IsQuiet() const;
  // From `time` of its own, how long until the first frame in which it shows a change, when frames come
  // `frame` apart; or at least `horizon`.
  double UntilShownChange(double time, double frame, double horizon) const;
  double NextEntryEvent() const;
  // The entries that may still play in this loop.
  std::span<const Entry> UnfinishedEntries() const;
  void Notify(const Action& callback) const;
  void SeekInLoop(double time);
  void RewindLoop();
  void Rewind();
};

// The engine's list of playing tweens.
class TweenRunner {
 public:
  void Add(std::shared_ptr<TweenState> tween);
  void BeginFrame(double seconds);
  // Brings every tween up to date. One made during this frame only takes its opening pose.
  void Update();
  // How long until a tween next changes something that matters; see TweenState::IdleSeconds.
  double IdleSeconds(double frame) const;

 private:
  struct Playing {
    std::shared_ptr<TweenState> tween;
    double time = 0;
    bool isBehind = true;
  };

  std::vector<Playing> m_Playing;
};

}  // namespace sumweave
