#pragma once

#include <memory>

namespace sumweave {

template <auto Free>
struct CallFree {
  void operator()(auto* object) const { Free(object); }
};

// Owns an object of a C library, which `Free` gives back.
template <class T, auto Free>
using Owned = std::unique_ptr<T, CallFree<Free>>;

}  // namespace sumweave
