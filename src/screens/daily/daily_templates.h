#pragma once

namespace sumweave {

// Registers the Daily tab and the dialogs of the daily features.
void RegisterDailyTemplates();
// The tab alone.
void RegisterDailyTabTemplate();

}  // namespace sumweave
