#pragma once

namespace sumweave {

// Registers the settings dialog, the panels that it opens, and the rate prompt.
void RegisterSettingsTemplates();

}  // namespace sumweave
