#pragma once

#include <string>

namespace sumweave::Nuvolo {

// A count kept as an integer preference; one that is absent or negative reads as 0.
int ReadCounter(const std::string& key);
// Adds 1, stopping at the largest integer, and returns the new count.
int IncrementCounter(const std::string& key);

}  // namespace sumweave::Nuvolo
