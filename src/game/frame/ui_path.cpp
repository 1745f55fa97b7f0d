/*
 * Builds a popup's template path from its enum member's name, so Dialog::Rate gives
 * UI/Dialog/RateDialog.
 */
#include "game/frame/ui_path.h"

#include <fmt/format.h>

#include "common/enum_util.h"

namespace sumweave::UIPath {

std::string GetPath(Dialog dialog) { return fmt::format("UI/Dialog/{}Dialog", EnumName(dialog)); }
std::string GetPath(Panel panel) { return fmt::format("UI/Panel/{}Panel", EnumName(panel)); }

}  // namespace sumweave::UIPath
