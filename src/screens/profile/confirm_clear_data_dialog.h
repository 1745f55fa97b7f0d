#pragma once

#include "game/frame/confirm_dialog.h"

namespace sumweave {

// Asks before the statistics of a level type are reset. Its parameter is the action that does so.
class ConfirmClearDataDialog : public ConfirmDialog {};

}  // namespace sumweave
