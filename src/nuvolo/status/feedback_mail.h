#pragma once

#include <string_view>

namespace sumweave::Nuvolo {

// Opens the mail program with a message to the feedback address. The body is `blankLines` empty lines for
// the player to write in, then a report on the device.
void SendFeedbackMail(std::string_view subject, int blankLines);

}  // namespace sumweave::Nuvolo
