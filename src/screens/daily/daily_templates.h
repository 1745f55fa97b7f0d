#pragma once

namespace sumweave {

// Registers the Daily tab and the dialogs of the daily features.
void RegisterDailyTemplates();

}  // namespace sumweave
