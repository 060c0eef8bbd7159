// Checks the committed pictures by their headers: format, pixel size and bit depth of each file.
#include "binary_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

Bytes readAsset(const std::string& name)
{
    // The path is the build's TARNWELL_ASSETS_DIR joined to the file name; a file that cannot be
    // read gives no bytes, so the checks on it fail.
    return readFile(std::string(TARNWELL_ASSETS_DIR) + "/" + name);
}

// Reads the same four bytes as two's complement, so a stored negative bitmap height would compare
// as negative rather than as a value above two thousand million.
std::int32_t le32Signed(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::int32_t>(le32(bytes, at));
}

// Big-endian, as JPEG markers and segment lengths are stored (bytes FF D8 give 0xffd8), and 0 past
// the end like le16.
std::uint32_t be16(const Bytes& bytes, std::size_t at)
{
    if (at + 2 > bytes.size())
        return 0;
    return static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
}

// Every field stays 0 when the file does not start with SOI or holds no start-of-frame segment
// before the scan.
struct JpegFrame
{
    int startOfFrameMarkers = 0; // how many SOFn segments precede the first scan
    std::uint8_t marker = 0;     // the first one's marker: 0xC0 is baseline, 0xC2 progressive
    std::uint32_t precision = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t components = 0;
};

// Walks the marker segments from SOI up to the first scan (SOS).
JpegFrame readJpegFrame(const Bytes& bytes)
{
    JpegFrame frame;
    if (be16(bytes, 0) != 0xffd8)
        return frame;
    std::size_t at = 2;
    // Each segment begins with 0xff and its marker; at least four bytes (marker and length) must
    // remain, and any other byte ends the walk.
    while (at + 4 <= bytes.size() && bytes[at] == 0xff) {
        const std::uint8_t marker = bytes[at + 1];
        // SOS ends the walk: the entropy-coded data after it is not laid out in length-prefixed
        // segments.
        if (marker == 0xda)
            break;
        // SOF0 to SOF15, leaving out DHT (C4), JPG (C8) and DAC (CC), which share the range.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // The post-increment compares the old count, so only the first SOFn fills the fields,
        // while later ones still raise the count and fail the single-frame check.
        if (startOfFrame && frame.startOfFrameMarkers++ == 0) {
            frame.marker = marker;
            // After the marker and its two-byte length come precision (+4), height (+5), width
            // (+7) and component count (+9).
            frame.precision = at + 4 < bytes.size() ? bytes[at + 4] : 0;
            frame.height = be16(bytes, at + 5);
            frame.width = be16(bytes, at + 7);
            frame.components = at + 9 < bytes.size() ? bytes[at + 9] : 0;
        }
        // The length counts itself but not the two marker bytes: an APP0 of length 16 at offset 2
        // puts the next marker at 20. A length cut off by the end reads 0, which still moves on by
        // 2, so the loop ends.
        at += 2 + be16(bytes, at + 2);
    }
    return frame;
}

struct JpegRow
{
    const char* name;
    std::uint32_t width;
    std::uint32_t height;
};

TEST(AssetsTest, LogosAreBaselineColourJpegsAtTheirStoredSizes)
{
    const JpegRow rows[] = {
        {"visa.jpg", 117, 73}, {"mastercard.jpg", 121, 76}, {"discover.jpg", 115, 75},
        {"amex.jpg", 116, 75}, {"diners.jpg", 170, 166},    {"jcb.jpg", 110, 110},
    };
    for (const JpegRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Bytes bytes = readAsset(row.name);
        ASSERT_FALSE(bytes.empty());
        const JpegFrame frame = readJpegFrame(bytes);
        // Exactly one frame header: a second SOFn would mean a hierarchical or malformed file.
        EXPECT_EQ(frame.startOfFrameMarkers, 1);
        EXPECT_EQ(unsigned{frame.marker}, 0xc0u) << "not a baseline JPEG";
        EXPECT_EQ(frame.precision, 8u);
        EXPECT_EQ(frame.components, 3u);
        EXPECT_EQ(frame.width, row.width);
        EXPECT_EQ(frame.height, row.height);
    }
}

struct BitmapRow
{
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::size_t fileBytes;
};

TEST(AssetsTest, BitmapsAreUncompressedBottomUp24BitWithTheStandardHeader)
{
    // The BITMAPFILEHEADER and the 40-byte BITMAPINFOHEADER.
    constexpr std::uint32_t kFileHeaderBytes = 14;
    constexpr std::uint32_t kInfoHeaderBytes = 40;
    const BitmapRow rows[] = {
        {"tick.bmp", 47, 48, 6'966},
        {"splash.bmp", 663, 505, 1'006'014},
    };
    for (const BitmapRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Bytes bytes = readAsset(row.name);
        // Rows are 24-bit pixels padded to four bytes: splash.bmp has 663 × 3 = 1,989 bytes per
        // row, padded to 1,992, times 505 rows plus 54 header bytes, giving 1,006,014; tick.bmp
        // has 144 × 48 + 54 = 6,966.
        EXPECT_EQ(bytes.size(), row.fileBytes);
        // Asserted, because the next two checks index the bytes directly.
        ASSERT_GE(bytes.size(), kFileHeaderBytes + kInfoHeaderBytes);
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(le32(bytes, 2), bytes.size()) << "bfSize";
        // No colour table: the pixels start right after the two headers.
        EXPECT_EQ(le32(bytes, 10), kFileHeaderBytes + kInfoHeaderBytes) << "bfOffBits";
        EXPECT_EQ(le32(bytes, 14), kInfoHeaderBytes) << "biSize";
        EXPECT_EQ(le32Signed(bytes, 18), row.width);
        // A positive height means rows are stored bottom-up.
        EXPECT_EQ(le32Signed(bytes, 22), row.height);
        EXPECT_EQ(le16(bytes, 26), 1u) << "biPlanes";
        EXPECT_EQ(le16(bytes, 28), 24u) << "biBitCount";
        EXPECT_EQ(le32(bytes, 30), 0u) << "biCompression (BI_RGB)";
        EXPECT_EQ(le32(bytes, 46), 0u) << "biClrUsed";
    }
}

// Black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime, yellow, blue,
// fuchsia, aqua, white, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
    0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff,
};

TEST(AssetsTest, IconHolds16And32PixelImagesIn16ColoursWithTransparentAreas)
{
    constexpr std::size_t kDirectoryBytes = 6;
    constexpr std::size_t kEntryBytes = 16;
    constexpr std::size_t kInfoHeaderBytes = 40;
    constexpr std::size_t kPaletteBytes = 16 * 4;
    const Bytes bytes = readAsset("quelloc.ico");
    ASSERT_GE(bytes.size(), kDirectoryBytes);
    EXPECT_EQ(le16(bytes, 0), 0u);
    EXPECT_EQ(le16(bytes, 2), 1u) << "type (1 is icon)";
    // Asserted, because the loop below reads two directory entries.
    ASSERT_EQ(le16(bytes, 4), 2u) << "image count";

    const std::uint32_t sides[] = {16, 32};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::uint32_t side = sides[i];
        SCOPED_TRACE("image of side " + std::to_string(side));
        const std::size_t entry = kDirectoryBytes + i * kEntryBytes;
        EXPECT_EQ(unsigned{bytes[entry]}, side) << "width";
        EXPECT_EQ(unsigned{bytes[entry + 1]}, side) << "height";
        EXPECT_EQ(unsigned{bytes[entry + 2]}, 16u) << "colour count";
        EXPECT_EQ(le16(bytes, entry + 4), 1u) << "planes";
        EXPECT_EQ(le16(bytes, entry + 6), 4u) << "bits per pixel";

        // Both bitmaps pad each row to 32 bits: a side of 16 gives 8 XOR and 4 AND bytes per row,
        // so 40 + 64 + 12 × 16 = 296 bytes; a side of 32 gives 16 and 4, so 40 + 64 + 20 × 32 =
        // 744.
        const std::size_t xorRowBytes = (side * 4 + 31) / 32 * 4;
        const std::size_t andRowBytes = (side + 31) / 32 * 4;
        const std::size_t imageBytes =
            kInfoHeaderBytes + kPaletteBytes + (xorRowBytes + andRowBytes) * side;
        // Each entry keeps the image's byte count at +8 and its file offset at +12.
        const std::size_t image = le32(bytes, entry + 12);
        EXPECT_EQ(le32(bytes, entry + 8), imageBytes) << "bytes in resource";
        // Asserted, because the palette and mask loops index the bytes directly.
        ASSERT_LE(image + imageBytes, bytes.size());

        EXPECT_EQ(le32(bytes, image), kInfoHeaderBytes) << "biSize";
        EXPECT_EQ(le32(bytes, image + 4), side) << "biWidth";
        // The XOR and AND bitmaps are counted together.
        EXPECT_EQ(le32(bytes, image + 8), 2 * side) << "biHeight";
        EXPECT_EQ(le16(bytes, image + 12), 1u) << "biPlanes";
        EXPECT_EQ(le16(bytes, image + 14), 4u) << "biBitCount";
        EXPECT_EQ(le32(bytes, image + 16), 0u) << "biCompression";

        for (std::size_t colour = 0; colour < kStandardPalette.size(); ++colour) {
            const std::size_t at = image + kInfoHeaderBytes + colour * 4; // stored B, G, R, 0
            // Rebuilt as 0xRRGGBB from the stored blue, green, red order, so it compares with
            // kStandardPalette.
            const std::uint32_t rgb =
                std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 1]} << 8 | bytes[at];
            EXPECT_EQ(rgb, kStandardPalette[colour]) << "palette entry " << colour;
        }

        // Each AND mask row is `side` bits followed by padding; count set (transparent) bits.
        const std::size_t mask = image + kInfoHeaderBytes + kPaletteBytes + xorRowBytes * side;
        std::size_t transparent = 0;
        for (std::size_t row = 0; row < side; ++row)
            for (std::size_t x = 0; x < side; ++x)
                transparent += bytes[mask + row * andRowBytes + x / 8] >> (7 - x % 8) & 1;
        // The mask must make some pixels transparent but not all of them.
        EXPECT_GT(transparent, 0u);
        EXPECT_LT(transparent, std::size_t{side} * side) << "the image is wholly transparent";
    }
}

} // namespace
