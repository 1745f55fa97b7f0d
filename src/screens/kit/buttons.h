#pragma once

#include "engine/ui/image.h"
#include "game/frame/button_touch_effect.h"
#include "screens/kit/text.h"

namespace sumweave::Kit {

inline constexpr Vec2 kButtonSize{560, 132};
// How far the lip and shadow of a "button/" sprite reach beyond its face, at its own size.
inline constexpr Edges kFaceOverhang{6, 2, 6, 30};

struct PriceParts {
  Node& node;
  Image& icon;
  Label& number;
};

// The look of a button. Its corners and lettering follow its height; the lip and shadow lie below the node.
// It sinks when the button that it belongs to is pressed.
class Face {
 public:
  // Any tone but kSlate. Several faces in one MakeButton node give it states, such as a kGrey locked one.
  Face(const Slot& slot, const Tone& tone);

  // These line up in the middle, in the order added, and shrink together if need be.
  Label& AddLabel(const Words& words = {}, std::string name = "") const;
  Label& AddNumber(std::string name) const;
  // A "glyph/" sprite takes the colour of the lettering.
  Image& AddIcon(std::string_view sprite, std::string name = "") const;
  // An icon and an amount on a dark patch.
  PriceParts AddPrice(std::string_view sprite, std::string name) const;
  // What a video offer costs, on the same patch: the video mark and "Free".
  PriceParts AddVideoPrice() const;

  // What the lettering and icons line up on, for ShrinkTogether.
  Node& Row() const { return m_Row; }

  Node& node;
  Node& plate;    // the cloth and its stitching
  Node& content;  // all that lies on it

 private:
  Type Lettering(const Type& type, float share) const;
  PriceParts AddPatch(std::string_view sprite, std::string name, const Type& type, const Words& words) const;

  Tone m_Tone;
  Node& m_Row;
};

// Converts to the component, so that it can be assigned straight to a view's field.
struct ButtonParts {
  operator ButtonTouchEffect*() const { return &button; }

  Node& node;
  ButtonTouchEffect& button;
  Face face;
  Label* label = nullptr;  // null on a blank button
};

// Makes any node a standard button, with a touch area of at least kTouchSize. Call it before adding faces.
ButtonTouchEffect& MakeButton(Node& node);

ButtonParts AddButton(const Slot& slot, const Tone& tone, const Words& words = {});
ButtonParts AddIconButton(const Slot& slot, const Tone& tone, std::string_view icon, const Words& words = {});
// Tells the player that a video comes first.
ButtonParts AddVideoButton(const Slot& slot, const Tone& tone, const Words& words = {});
// To be filled through its face.
ButtonParts AddBlankButton(const Slot& slot, const Tone& tone);
// An offer that a video pays for, in the offers' own tone: what it does, then the video mark and "Free".
ButtonParts AddVideoOfferButton(const Slot& slot, const Words& what);

struct RoundButtonParts {
  operator ButtonTouchEffect*() const { return &button; }

  Node& node;
  ButtonTouchEffect& button;
  Image& icon;
};

// A disc of kCream, kTeal or kCoral, 100 across by default, with an "icon/" or a "glyph/" sprite.
RoundButtonParts AddRoundButton(const Slot& slot, std::string_view icon, const Tone& tone = kCream);

// Words alone, for the choice that a screen plays down.
ButtonTouchEffect& AddQuietButton(const Slot& slot, const Words& words, Color color = kSoftInk);

}  // namespace sumweave::Kit
