#pragma once

namespace sumweave {

// Registers the tutorial's screen and its dialog.
void RegisterGuideTemplates();

}  // namespace sumweave
