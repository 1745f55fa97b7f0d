#pragma once

#include "engine/core/engine.h"

namespace sumweave {

// The base of a stand-in for an outside service. Like the real one, it never answers inside the call.
class LocalService : public Object {
 protected:
  // Calls `callback` with copies of `args` at the start of the next frame, in the order of answering.
  template <class Signature, class... Args>
  void Answer(std::function<Signature> callback, Args... args) const {
    Later([callback = std::move(callback), ... args = std::move(args)] { Call(callback, args...); });
  }

  void Later(Action action) const { Engine::Get().Post(*this, std::move(action)); }

  // For scripts that say how many of the coming calls fail: uses one up, if any is left.
  static bool TakeFailure(int& failuresLeft) { return failuresLeft > 0 && failuresLeft-- > 0; }
};

}  // namespace sumweave
