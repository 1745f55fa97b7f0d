#pragma once

#include "game/frame/confirm_dialog.h"

namespace sumweave {

// Asks whether to skip the tutorial. Its parameter is the action that does so.
class SkipTutorialDialog : public ConfirmDialog {};

}  // namespace sumweave
