// Writes a Windows icon file whose images use the standard 16-colour palette at 4 bits per pixel.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

#include <array>

namespace icon_file {

// The standard 16-colour Windows palette, in palette-index order.
inline constexpr std::array<QRgb, 16> kStandardPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

// Encodes `images` (each at most 256 x 256) as one icon file, in the given order. A pixel whose
// alpha is below half is transparent (AND mask bit set); every other pixel takes the nearest
// colour of the standard palette.
QByteArray encode(const QList<QImage>& images);

} // namespace icon_file
