#pragma once

#include <iosfwd>

namespace sumweave {

class Driver;

// Reads one command a line and answers each with one line of JSON, until `quit` or the end of the input.
// Then it quits the app. docs/driver.md lists the commands.
void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace sumweave
