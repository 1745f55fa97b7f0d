#pragma once

namespace sumweave {

// Registers the game screen.
void RegisterPlayTemplates();

}  // namespace sumweave
