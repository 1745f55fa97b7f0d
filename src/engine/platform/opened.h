#pragma once

#include <memory>
#include <string>

namespace sumweave {

// Something that the program can't run without, or else one line that tells the player why it isn't there.
template <class T>
struct Opened {
  std::unique_ptr<T> value;
  std::string error;
};

}  // namespace sumweave
