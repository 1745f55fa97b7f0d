#pragma once

namespace sumweave::Kit {

// Registers what lies around every screen: the table with the book on it, and the toast.
void RegisterStageTemplates();

}  // namespace sumweave::Kit
