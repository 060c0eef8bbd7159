// Icon file encoding: ICONDIR, one ICONDIRENTRY per image, then each image as a DIB with an
// AND mask, rows bottom-up and padded to 4 bytes.
#include "icon_file.h"

#include <cstdint>
#include <limits>

namespace icon_file {
namespace {

constexpr int kInfoHeaderBytes = 40;
constexpr int kDirectoryBytes = 6;
constexpr int kDirectoryEntryBytes = 16;
constexpr int kBitsPerPixel = 4;

void appendU8(QByteArray& out, int value)
{
    out.append(static_cast<char>(value & 0xff));
}

void appendU16(QByteArray& out, int value)
{
    appendU8(out, value);
    appendU8(out, value >> 8);
}

void appendU32(QByteArray& out, std::uint32_t value)
{
    appendU16(out, static_cast<int>(value & 0xffff));
    appendU16(out, static_cast<int>(value >> 16));
}

int rowBytes(int width, int bitsPerPixel)
{
    // Rounds a row's bits up to whole 32-bit words. A 20-pixel row at 4 bits is 80 bits, (80 + 31)
    // / 32 = 3 words, so 12 bytes; its 1-bit mask row is (20 + 31) / 32 = 1 word, so 4 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Picks the entry with the smallest squared RGB distance and ignores alpha. The strict comparison
// keeps the lower index on a tie.
int nearestPaletteIndex(QRgb colour)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 0; index < static_cast<int>(kStandardPalette.size()); ++index) {
        const QRgb entry = kStandardPalette[static_cast<std::size_t>(index)];
        const int dr = qRed(colour) - qRed(entry);
        const int dg = qGreen(colour) - qGreen(entry);
        const int db = qBlue(colour) - qBlue(entry);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

QByteArray encodeImage(const QImage& source)
{
    // Converting first lets pixel() return alpha, which decides the mask, whatever the source
    // format.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int xorRowBytes = rowBytes(width, kBitsPerPixel);
    const int andRowBytes = rowBytes(width, 1);

    QByteArray out;
    appendU32(out, kInfoHeaderBytes);
    appendU32(out, static_cast<std::uint32_t>(width));
    // An icon's DIB counts the XOR and the AND bitmap together, so its height is doubled.
    appendU32(out, static_cast<std::uint32_t>(height * 2));
    appendU16(out, 1);
    appendU16(out, kBitsPerPixel);
    appendU32(out, 0); // BI_RGB
    // The image size covers both bitmaps: each row has XOR plus AND bytes, times the height.
    appendU32(out, static_cast<std::uint32_t>((xorRowBytes + andRowBytes) * height));
    // These four zero fields are the two resolutions and the two colour counts. A zero count means
    // the full 16-entry palette follows.
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0);
    appendU32(out, 0);
    // Each palette entry is written as blue, green, red and a zero byte, 64 bytes in all.
    for (const QRgb entry : kStandardPalette) {
        appendU8(out, qBlue(entry));
        appendU8(out, qGreen(entry));
        appendU8(out, qRed(entry));
        appendU8(out, 0);
    }

    // The whole AND bitmap follows the whole XOR bitmap, so mask rows are gathered apart and
    // appended at the end.
    QByteArray andBits;
    // Rows are written bottom-up, starting from the image's last line.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray xorRow(xorRowBytes, '\0');
        QByteArray andRow(andRowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A transparent pixel keeps colour 0 (black) so the screen shows through unchanged.
            const bool transparent = qAlpha(pixel) < 128;
            const int index = transparent ? 0 : nearestPaletteIndex(pixel);
            // Two pixels share a byte, and the even one takes the high nibble. Pixel 3 with index
            // 9 sets byte 1's low nibble to 9.
            xorRow[x / 2] = static_cast<char>(xorRow[x / 2] | (x % 2 == 0 ? index << 4 : index));
            // Mask bits run most significant first. Pixel 10 sets bit 0x20 of byte 1.
            if (transparent)
                andRow[x / 8] = static_cast<char>(andRow[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(xorRow);
        andBits.append(andRow);
    }
    out.append(andBits);
    return out;
}

} // namespace

QByteArray encode(const QList<QImage>& images)
{
    // Every image is encoded first so that its size is known when the directory is written.
    QList<QByteArray> encoded;
    for (const QImage& image : images)
        encoded.append(encodeImage(image));

    QByteArray out;
    appendU16(out, 0);
    appendU16(out, 1); // icon, not cursor
    appendU16(out, static_cast<int>(images.size()));
    // Image data starts after the header and all entries. With two images the first starts at 6 +
    // 2 × 16 = 38.
    std::uint32_t offset =
        static_cast<std::uint32_t>(kDirectoryBytes + kDirectoryEntryBytes * images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A stored 0 means 256 pixels, so a 256-pixel side wraps to 0 here as the format wants.
        appendU8(out, images[i].width());
        appendU8(out, images[i].height());
        // This is the colour count, 16, followed by a reserved zero.
        appendU8(out, 1 << kBitsPerPixel);
        appendU8(out, 0);
        appendU16(out, 1);
        appendU16(out, kBitsPerPixel);
        appendU32(out, static_cast<std::uint32_t>(encoded[i].size()));
        appendU32(out, offset);
        // Each image's data directly follows the previous one's.
        offset += static_cast<std::uint32_t>(encoded[i].size());
    }
    for (const QByteArray& image : encoded)
        out.append(image);
    return out;
}

} // namespace icon_file
