// Converts colours written as 0x00BBGGRR (red in the low byte) into Qt colours.
#pragma once

#include <QColor>

#include <cstdint>

// Reads `bgr` as 0x00BBGGRR: red in the lowest byte, blue in the third; the top byte is ignored.
// 0x0000FFFF is yellow and 0x00FFC0C0 a light blue.
constexpr QColor colorFromBgr(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}
