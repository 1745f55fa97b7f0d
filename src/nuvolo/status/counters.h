#pragma once

#include <string>

namespace sumweave::Nuvolo {

// Adds 1 to an integer preference, stopping at the largest integer, and returns the new count.
int IncrementCounter(const std::string& key);

}  // namespace sumweave::Nuvolo
