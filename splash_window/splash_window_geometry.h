// The splash window's layout, in twips; twipsToPixels() turns it into Qt logical pixels.
#pragma once

#include "window_common/twips.h"

// The client area of the window; the window itself has no title bar.
inline constexpr TwipsRect kSplashClientTwips{0, 0, 10380, 8820};

// The etched frame, in the window's client area.
inline constexpr TwipsRect kFrame1Twips{150, 60, 10065, 8595};

// The picture, inside Frame1 and relative to its top-left corner.
inline constexpr TwipsRect kImgLogoTwips{120, 240, 9735, 8145};
