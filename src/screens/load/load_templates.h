#pragma once

namespace sumweave {

// Registers the loading screen and the privacy dialog.
void RegisterLoadTemplates();

}  // namespace sumweave
