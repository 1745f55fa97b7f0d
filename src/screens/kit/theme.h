#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/ui/text_layout.h"

// The look of the game: a hand-stitched teal puzzle book on a honey-wood table, lit from above.
namespace sumweave::Kit {

inline constexpr Color kWhite;
inline constexpr Color kInk = Color::Hex(0x514034);
inline constexpr Color kSoftInk = Color::Hex(0x806A55);
inline constexpr Color kPaper = Color::Hex(0xFFF7E4);
inline constexpr Color kSand = Color::Hex(0xF3E4C2);  // a patch on paper or on a card
inline constexpr Color kRule = Color::Hex(0xE5CFA6);
inline constexpr Color kMint = Color::Hex(0xDFF1E8);  // behind a teal glyph
inline constexpr Color kDarkWood = Color::Hex(0x5E3418);
inline constexpr Color kShadow = Color::Hex(0x4A2A10);
inline constexpr Color kScrim = Color::Hex(0x1A1410, 0.64f);
inline constexpr Color kDarkScrim = kScrim.WithAlpha(0.86f);  // for words that stand right on it

// One hue from its lit side to its outline. Sprites that come in several tones end in the name.
struct Tone {
  std::string_view name;
  Color light;
  Color base;
  Color dark;
  bool isPale = false;  // too light for white lettering

  friend constexpr bool operator==(const Tone&, const Tone&) = default;
};

// The one main action of a screen.
inline constexpr Tone kCoral{"coral", Color::Hex(0xFF8F5A), Color::Hex(0xE9592F), Color::Hex(0xA93A1E)};
// The cover, relax mode and confirmations.
inline constexpr Tone kTeal{"teal", Color::Hex(0x3DB0A0), Color::Hex(0x218579), Color::Hex(0x14584F)};
// Rewards and progress.
inline constexpr Tone kGold{"gold", Color::Hex(0xFFE27A), Color::Hex(0xF7B52C), Color::Hex(0xB5700F)};
// Expert mode and battles.
inline constexpr Tone kPlum{"plum", Color::Hex(0xA47FD4), Color::Hex(0x7A53B0), Color::Hex(0x4F3380)};
// Selections and rivals.
inline constexpr Tone kSky{"sky", Color::Hex(0x8FD0F7), Color::Hex(0x4FA6E3), Color::Hex(0x2A6BA3)};
// Every offer that a video pays for, so that the player knows them apart from the main action and from a
// price in coins.
inline constexpr Tone kVideoOffer = kGold;
// Lesser actions.
inline constexpr Tone kCream{"cream", Color::Hex(0xFFFEF7), Color::Hex(0xFBEBC8), Color::Hex(0xC39C69), true};
// What is locked.
inline constexpr Tone kGrey{"grey", Color::Hex(0xE4DACA), Color::Hex(0xCDC0AB), Color::Hex(0x9C8D76), true};
// The ribbon of a defeat.
inline constexpr Tone kSlate{"slate", Color::Hex(0x9FAAC6), Color::Hex(0x6F7C9E), Color::Hex(0x434C6B)};

inline constexpr float kGap = 28;
inline constexpr float kCardPadding = 44;
inline constexpr float kRowHeight = 128;
inline constexpr float kTouchSize = 96;      // the least that a finger is asked to hit
inline constexpr float kScreenWidth = 1080;  // a wider screen shows more of the table
inline constexpr float kContentWidth = 860;  // on a page of the home screen

// A text style and its variations: `kBody.Sized(40).Left()`. Text shrinks to fit its box.
struct Type {
  TextStyle style;

  constexpr Type(Typeface typeface, float size, Color color)
      : style{.typeface = typeface, .size = size, .minScale = 0.55f, .color = color} {}

  template <class T>
  constexpr Type With(T TextStyle::*field, T value) const {
    Type type = *this;
    type.style.*field = value;
    return type;
  }
  constexpr Type Sized(float size) const {
    Type type = *this;
    type.style.outlineWidth *= size / style.size;
    type.style.dropDepth *= size / style.size;
    type.style.size = size;
    return type;
  }
  // White, with an outline and a drop: lettering for anything that isn't paper.
  constexpr Type Outlined(Color outline) const {
    Type type = Colored(kWhite).Heavy();
    type.style.outlineColor = outline;
    type.style.outlineWidth = style.size * 0.08f;
    type.style.dropDepth = style.size * 0.06f;
    return type;
  }
  // Whatever reads well on a surface of that tone.
  constexpr Type On(const Tone& tone) const {
    return tone.isPale ? Colored(tone == kGrey ? kSoftInk : kInk).Heavy() : Outlined(tone.dark);
  }
  constexpr Type Colored(Color color) const { return With(&TextStyle::color, color); }
  constexpr Type Heavy() const { return With(&TextStyle::weight, 0.012f); }
  constexpr Type Left() const { return With(&TextStyle::alignment, Anchor::kLeft); }
  constexpr Type Right() const { return With(&TextStyle::alignment, Anchor::kRight); }
  constexpr Type Wrapped() const { return With(&TextStyle::wraps, true); }
};

inline constexpr Type kBanner = Type(Typeface::Words, 98, kInk).Heavy();
inline constexpr Type kTitle = Type(Typeface::Words, 68, kInk).Heavy();
inline constexpr Type kHeading = Type(Typeface::Words, 54, kInk).Heavy();
inline constexpr Type kBody{Typeface::Words, 44, kInk};
inline constexpr Type kCaption{Typeface::Words, 32, kSoftInk};
inline constexpr Type kNumber{Typeface::Numbers, 44, kInk};
inline constexpr Type kBigNumber{Typeface::Numbers, 72, kInk};

}  // namespace sumweave::Kit
