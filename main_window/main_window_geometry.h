// The main window's layout as designed: every place and size in twips from the top-left corner
// of the client area, below the menu bar.
#pragma once

#include "window_common/twips.h"

#include <array>
#include <cstddef>

inline constexpr int kClientWidthTwips = 6915;
inline constexpr int kClientHeightTwips = 4500;

inline constexpr TwipsRect kCreditCardNumberTwips{360, 120, 1815, 255};
inline constexpr TwipsRect kCCNumTwips{360, 360, 3255, 435};
inline constexpr TwipsRect kCheckTwips{4080, 360, 2175, 495};
inline constexpr TwipsRect kLabel1Twips{360, 1080, 2055, 255};
inline constexpr TwipsRect kLabel2Twips{4200, 1080, 2055, 255};
inline constexpr TwipsRect kCTypeTwips{360, 1440, 3255, 390};
inline constexpr TwipsRect kResultTwips{4080, 1440, 2175, 375};
inline constexpr TwipsRect kImage7Twips{2040, 2040, 480, 480};
inline constexpr TwipsRect kLabel3Twips{2760, 2160, 2535, 255};
inline constexpr TwipsRect kLblLinkTwips{4800, 3960, 1935, 255};

// The logo row, in brand code order (Visa first): each brand's logo and its highlight frame share
// a left edge and a width; the frame reaches 8 pixels above the logo and 9 below it.
inline constexpr std::array<int, 6> kLogoRowLeftTwips{360, 1440, 2520, 3600, 4680, 5760};
inline constexpr int kLogoRowWidthTwips = 930;

constexpr std::array<TwipsRect, 6> logoRowTwips(int top, int height)
{
    std::array<TwipsRect, 6> row{};
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = {kLogoRowLeftTwips[i], top, kLogoRowWidthTwips, height};
    return row;
}

inline constexpr std::array<TwipsRect, 6> kLogoTwips = logoRowTwips(2880, 690);
inline constexpr std::array<TwipsRect, 6> kShapeTwips = logoRowTwips(2760, 945);

// The highlight frames' line is designed in pixels, not twips.
inline constexpr int kShapeBorderPixels = 4;

inline constexpr double kTextBoxFontPoints = 12.0;
inline constexpr double kLabelFontPoints = 9.75;
