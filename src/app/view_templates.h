#pragma once

namespace sumweave {

// Registers the template of every screen, dialog and panel.
void RegisterViewTemplates();

}  // namespace sumweave
