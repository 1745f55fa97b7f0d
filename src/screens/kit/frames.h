#pragma once

#include "game/frame/ui_base.h"
#include "screens/kit/buttons.h"

// The outsides of popups. Each wires the popup's body, backdrop and animations, which the template may change
// afterwards. The buttons are the view's to listen to.
namespace sumweave::Kit {

// Whether a dialog has a close button and closes on a tap beside it, or is left only by its own choices.
enum class Leaving { Freely, ByChoice };

struct DialogParts {
  Node& body;  // a column 780 wide; the dialog is as high as what it holds
  Label& title;
  ButtonTouchEffect* closeButton;  // "m_CloseBtn"; null with Leaving::ByChoice
};

// Paper in a stitched cover, over a dimmed screen.
DialogParts BuildDialog(UIBase& popup, const Words& title, Leaving leaving = Leaving::Freely);
// The paper and its cover alone, for a view that is not one of the game's popups.
DialogParts AddDialogFrame(Node& parent, const Words& title, Leaving leaving);

// The strip of table along the top of a page, which holds its title and round buttons.
inline constexpr float kPageHeaderHeight = 148;

struct PageParts {
  Node& body;    // the paper below the title bar, 976 wide, down to the bottom of the screen
  Node& header;  // the strip of table, with room for a round button at Right(34)
  Label& title;
  ButtonTouchEffect& backButton;
};

// A page of the book that covers the whole screen, and slides up from below.
PageParts BuildPage(UIBase& popup, const Words& title, std::string backButtonName = "m_BackBtn");
// Draws such a page on a node as large as the screen.
PageParts FillPage(Node& page, const Words& title, std::string backButtonName);

// A body that fills the screen and fades in right on the backdrop, for rewards, tips and waiting. A tap on
// the backdrop does nothing until the view or the template enables it.
Node& BuildOverlay(UIBase& popup, Color backdrop = kDarkScrim);

// A teal band across the whole width of the screen, at the bottom of the parent.
Node& AddFooter(Node& parent, float height);

}  // namespace sumweave::Kit
