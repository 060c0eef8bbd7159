// Converts the windows' designed geometry from twips to Qt logical pixels.
#pragma once

#include <QRect>

// An inch is 1440 twips and a Qt logical pixel 1/96 inch, so 15 twips make a pixel; Qt scales
// logical pixels for high-DPI screens itself.
inline constexpr int kTwipsPerPixel = 15;

// A place and size in twips, measured from the top-left corner of the parent's client area.
struct TwipsRect
{
    int left;
    int top;
    int width;
    int height;
};

// Every designed value is a whole number of pixels; should one not be, it rounds to the nearest
// pixel, halves away from zero, so that no edge drifts by more than half a pixel.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr QRect twipsToPixels(const TwipsRect& rect)
{
    return {twipsToPixels(rect.left), twipsToPixels(rect.top), twipsToPixels(rect.width),
            twipsToPixels(rect.height)};
}
