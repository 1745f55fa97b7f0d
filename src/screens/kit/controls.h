#pragma once

#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "game/frame/switch_button.h"
#include "screens/kit/buttons.h"

namespace sumweave::Kit {

struct BarParts {
  Node& node;
  Slider& slider;
  Image& fill;
  Label& label;  // in the middle, for "12/20"
};

// A progress bar of kGold, kTeal, kCoral or kSky, 54 high by default and as wide as there is room.
BarParts AddBar(const Slot& slot, const Tone& tone = kGold);
// The same for a view that sets an image's fill amount instead of a slider's value.
Image& AddFillBar(const Slot& slot, const Tone& tone = kGold);

SwitchAniButton& AddSwitch(const Slot& slot);
TextInput& AddInput(const Slot& slot, const Words& placeholder = {});
Dropdown& AddDropdown(const Slot& slot);

// A row of a card column, below a divider unless it is the first: a glyph, a name, and room at the right.
Node& AddListRow(const Slot& slot, std::string_view glyph, const Words& words);
// One that leads somewhere, and one with a switch. `name` is for the control, whose parent is the row.
ButtonTouchEffect& AddLinkRow(Node& card, std::string name, std::string_view glyph, const Words& words);
SwitchAniButton& AddSwitchRow(Node& card, std::string name, std::string_view glyph, const Words& words);

}  // namespace sumweave::Kit
