#pragma once

// Everything that templates are put together from. Each piece is added by one call, at a Slot.

#include "screens/kit/book.h"
#include "screens/kit/buttons.h"
#include "screens/kit/controls.h"
#include "screens/kit/effects.h"
#include "screens/kit/frames.h"
#include "screens/kit/layout.h"
#include "screens/kit/pictures.h"
#include "screens/kit/surfaces.h"
#include "screens/kit/tabs.h"
#include "screens/kit/text.h"
