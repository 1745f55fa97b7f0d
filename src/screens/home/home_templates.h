#pragma once

namespace sumweave {

// Where the Home tab's page is registered, beside the other tabs' pages. Its root carries its HomeUI.
inline constexpr char kHomeUIPath[] = "HomeUI/HomeUI";

// Registers the Home scene, its Home tab and the test dialog.
void RegisterHomeTemplates();

}  // namespace sumweave
