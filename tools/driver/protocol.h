#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace sumweave {

class Driver;

// Reads one command a line and answers each with one line of JSON, until `quit` or the end of the input.
// Then it quits the app. docs/driver.md lists the commands.
// Runs one command and gives its answer, as one line of JSON. It doesn't quit the app.
std::string AnswerCommand(Driver& driver, std::string_view line);

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output);

}  // namespace sumweave
