#include "engine/core/tween_runner.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace sumweave {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Durations are floats, so times that are meant to be equal differ by about this much.
constexpr double kTimeTolerance = 1e-5;
// Tweens started by tweens join the same update, but a chain of empty ones must not hang the frame.
constexpr int kMostGenerations = 8;
// How far a tween looks for the frame in which what it shows next changes. Past that, a frame runs that
// changes nothing, and it looks again.
constexpr int kMostFramesAhead = 120;

bool IsPlaying(const TweenState& tween) { return !tween.isFinished && !tween.IsSilenced(); }
// The same for one of a sequence that is playing, so that its sequences above need not be asked again.
bool IsPlayingInPlaying(const TweenState& tween) {
  return !tween.isFinished && !tween.isKilled && static_cast<bool>(tween.owner);
}

// The node that an owner is, or that it belongs to.
const Node* NodeOf(const Object& owner) {
  const auto* component = dynamic_cast<const Component*>(&owner);
  return component ? &component->GetNode() : dynamic_cast<const Node*>(&owner);
}

}  // namespace

TweenState::~TweenState() {
  for (const Entry& entry : entries) {
    entry.tween->parent = nullptr;
    entry.tween->isKilled = true;
  }
}

void TweenState::Nest(double time, std::shared_ptr<TweenState> tween) {
  if (isStarted || tween->isStarted || tween->isNested) {
    return LogError("A sequence can only be put together before it and its tweens have started");
  }
  tween->parent = this;
  tween->isNested = true;
  if (tween->loops == Tween::kForever) tween->loops = 1;
  cycle = std::max(cycle, time + tween->Length());
  const auto place = std::ranges::upper_bound(entries, time + kTimeTolerance, {}, &Entry::time);
  entries.insert(place, {time, std::move(tween)});
}

void TweenState::NestCallback(double time, Action callback) {
  auto tween = std::make_shared<TweenState>();
  tween->owner = owner;
  tween->onComplete = std::move(callback);
  Nest(time, std::move(tween));
}

double TweenState::Length() const { return loops == Tween::kForever ? kNever : delay + cycle * loops; }

bool TweenState::IsSilenced() const { return isKilled || !owner || (parent && parent->IsSilenced()); }

void TweenState::Notify(const Action& callback) const {
  if (callback && !IsSilenced()) Call(callback);
}

// Whether it still plays is asked again only after something has run that may have silenced it: a callback,
// or a loop played or rewound, which run its tweens and theirs.
void TweenState::Seek(double time) {
  if (!IsPlaying(*this)) return;
  elapsed = time;
  if (time < delay - kTimeTolerance) return;

  if (!std::exchange(isStarted, true)) {
    if (apply && !ownerNode) ownerNode = NodeOf(*owner);
    Notify(onStart);
    Notify(begin);
    if (!IsPlaying(*this)) return;
  }
  while (time >= LoopStart() + cycle - kTimeTolerance) {
    SeekInLoop(cycle);
    // A callback on the way may have completed this tween already.
    if (!IsPlaying(*this)) return;
    if (++loopsDone == loops || cycle <= kTimeTolerance) {
      isFinished = true;
      Notify(onUpdate);
      return Notify(onComplete);
    }
    RewindLoop();
    if (!IsPlaying(*this)) return;
  }
  SeekInLoop(std::max(time - LoopStart(), 0.0));
  Notify(onUpdate);
}

float TweenState::ProgressAt(double time) const {
  return Evaluate(ease, cycle > 0 ? static_cast<float>(time / cycle) : 1);
}

void TweenState::SeekInLoop(double time) {
  const float progress = ProgressAt(time);
  if (apply) return apply(progress);

  // Stopping at every start and end on the way is what keeps a long frame in time order.
  const double target = ease == Ease::Linear ? time : Clamp01(progress) * cycle;
  do {
    playhead = std::max(playhead, std::min(target, NextEntryEvent()));
    for (const Entry& entry : UnfinishedEntries()) {
      if (entry.time > playhead + kTimeTolerance) break;
      entry.tween->Seek(playhead - entry.time);
    }
    while (finishedEntries < entries.size() && entries[finishedEntries].tween->isFinished) ++finishedEntries;
  } while (playhead < target && IsPlaying(*this));
}

std::span<const TweenState::Entry> TweenState::UnfinishedEntries() const {
  return std::span(entries).subspan(finishedEntries);
}

// Asked only of a sequence that is playing, many times a frame. No tween's next event comes before its own
// start, and the entries come by time, so none after one that starts later than the soonest event so far
// can come sooner.
double TweenState::NextEntryEvent() const {
  assert(IsPlaying(*this));
  double next = kNever;
  for (const Entry& entry : UnfinishedEntries()) {
    if (entry.time >= next) break;
    if (IsPlayingInPlaying(*entry.tween)) next = std::min(next, entry.time + entry.tween->NextEvent());
  }
  return next;
}

double TweenState::NextEvent() const {
  if (!isStarted) return delay;
  return LoopStart() + (ease == Ease::Linear ? std::min(cycle, NextEntryEvent()) : cycle);
}

void TweenState::RewindLoop() {
  if (apply && !IsSilenced()) apply(0);
  playhead = 0;
  finishedEntries = 0;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) entry->tween->Rewind();
}

void TweenState::Rewind() {
  if (isStarted) RewindLoop();
  elapsed = 0;
  loopsDone = 0;
  isStarted = false;
  isFinished = false;
}

// Asked only of one that is playing, and so of its entries only whether they are playing in it.
double TweenState::IdleSeconds(double frame) const {
  if (!isStarted) return delay - elapsed;
  double idle = LoopStart() + cycle - elapsed;
  if (onUpdate) return 0;
  if (apply) {
    if (!showsAsNow && isStill && isStill()) return idle;
    if (const Node* node = ownerNode.Get(); node && !node->IsActiveInHierarchy()) return idle;
    return showsAsNow ? UntilShownChange(elapsed, frame, idle + frame) : 0;
  }
  if (ease != Ease::Linear) return 0;
  // One of a sequence's that ends as quietly as it plays does nothing at its end but what its tweens do
  // then, which they say themselves, so its end wakes nothing: the hint's hop ends this way before its rest.
  if (isNested && IsQuiet()) idle = kNever;

  // Unbent, a sequence's time runs as the frames' does, and so does that of each tween in it. One yet to
  // start that knows what it would show, as a stretch of a track that takes up where the last one left off,
  // may show nothing new for a while after it starts. It is asked last, about no more than the time that
  // the others leave, since nothing else changes what it would be compared with until then.
  const auto takesUp = [](const TweenState& tween) {
    return !tween.isStarted && tween.showsAsNow && tween.IsQuiet();
  };
  // The entries come by time, and none has started past the playhead: from one that starts later than the
  // idle time found so far, none can shorten it.
  bool hasTakers = false;
  for (const Entry& entry : UnfinishedEntries()) {
    if (entry.time > playhead + kTimeTolerance && entry.time - playhead >= idle) break;
    const TweenState& tween = *entry.tween;
    if (!IsPlayingInPlaying(tween)) continue;
    if (takesUp(tween)) {
      hasTakers = true;
      continue;
    }
    idle = std::min(idle, tween.isStarted ? tween.IdleSeconds(frame) : entry.time + tween.delay - playhead);
  }
  if (!hasTakers) return idle;
  for (const Entry& entry : UnfinishedEntries()) {
    const TweenState& tween = *entry.tween;
    if (IsPlayingInPlaying(tween) && takesUp(tween) && entry.time + tween.delay - playhead < idle) {
      idle = std::min(idle, tween.UntilShownChange(playhead - entry.time, frame, idle));
    }
  }
  return idle;
}

bool TweenState::IsQuiet() const { return !begin && !onStart && !onUpdate && !onComplete && loops == 1; }

// The frames to come show it at the times they reach, so the first of them that shows something else is the
// one to wake for. The end of a loop may start what follows, or be seen, so it wakes a frame too, unless the
// tween is one of a sequence's and ends as quietly as it plays, showing just what is shown now.
double TweenState::UntilShownChange(double time, double frame, double horizon) const {
  if (frame <= 0) return 0;
  const bool mayEndUnseen = isNested && IsQuiet();
  double ahead = frame;
  for (int frames = 1; frames < kMostFramesAhead && ahead < horizon; ahead = ++frames * frame) {
    if (time + ahead < delay - kTimeTolerance) continue;
    const double inLoop = std::max(time + ahead - LoopStart(), 0.0);
    if (inLoop >= cycle - kTimeTolerance) return mayEndUnseen && showsAsNow(1) ? kNever : ahead;
    if (!showsAsNow(ProgressAt(inLoop))) return ahead;
  }
  return ahead;
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) { m_Playing.push_back({std::move(tween)}); }

void TweenRunner::BeginFrame(double seconds) {
  std::erase_if(m_Playing,
                [](const Playing& playing) { return playing.tween->isNested || !IsPlaying(*playing.tween); });
  for (Playing& playing : m_Playing) {
    if (!Engine::Get().IsRunning(*playing.tween->owner)) continue;
    playing.time += seconds;
    playing.isBehind = true;
  }
}

void TweenRunner::Update() {
  std::size_t next = 0;
  for (int generation = 0; generation < kMostGenerations; ++generation) {
    for (const std::size_t end = m_Playing.size(); next < end; ++next) {
      // One brought up to date already this frame is the most common, and the cheapest to tell.
      if (!m_Playing[next].isBehind) continue;
      TweenState& tween = *m_Playing[next].tween;
      if (tween.isNested || !IsPlaying(tween) || !Engine::Get().IsRunning(*tween.owner)) continue;
      m_Playing[next].isBehind = false;
      tween.Seek(m_Playing[next].time + tween.lead);
    }
  }
}

double TweenRunner::IdleSeconds(double frame) const {
  double idle = kNever;
  for (const Playing& playing : m_Playing) {
    const TweenState& tween = *playing.tween;
    if (!tween.isNested && IsPlaying(tween) && Engine::Get().IsRunning(*tween.owner)) {
      idle = std::min(idle, tween.IdleSeconds(frame));
    }
  }
  return idle;
}

}  // namespace sumweave
