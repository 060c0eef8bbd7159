// Draws every picture that Tarnwell shows (brand logos, tick, splash page, program icon) into
// the folder given on the command line. Same fonts and same code give the same files each run.
#include "icon_file.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

// The font comes from Debian's fonts-wine rather than the machine's font setup, so every
// developer draws the same glyphs. Its bold companion there has thin strokes and loose spacing,
// so bold text is Qt's emboldened form of the regular face instead.
constexpr const char* kFontPath = "/usr/share/wine/fonts/tahoma.ttf";

// JPEG quality for the six logos. The tick and splash are written as BMP and the icon as raw
// bytes, so only the .jpg files use this value.
constexpr int kJpegQuality = 92;

// The logos are always shown squeezed into 62 x 46 pixels, whatever their stored size, so each
// is laid out in that box (at ten times the scale, to keep the text metrics smooth) and then
// mapped onto its stored size. On screen they come out undistorted.
constexpr qreal kLogoLayoutWidth = 620;
constexpr qreal kLogoLayoutHeight = 460;

// The tick and splash are painted directly at these pixel sizes, with no layout scaling.
constexpr QSize kTickSizePixels(47, 48);
constexpr QSize kSplashSizePixels(663, 505);

// Family name of the loaded font file. main sets it before any drawing, and tahoma() builds every
// font from it.
QString g_fontFamily;

// Returns the loaded face at the pixel size rounded to the nearest whole pixel, never below 1. So
// a tiny fitted size such as 0.4 still yields a usable font.
QFont tahoma(qreal pixelSize, bool bold = false, bool italic = false)
{
    QFont font(g_fontFamily);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    // Hinting would snap glyphs to a grid that the logo scaling then distorts.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

// Weight added to logo lettering, as a share of the font's pixel size: the logos are viewed
// small, and the regular face emboldened by Qt is still too thin there.
constexpr qreal kLogoStrokeShare = 0.07;

// The largest pixel size at which every one of `texts`, drawn heavy, fits `box`.
qreal fittingPixelSize(std::initializer_list<QString> texts, const QSizeF& box, bool italic = false)
{
    // Each text is measured once at 200 pixels and the result scaled linearly. For example, ink
    // 400 wide plus the 14-pixel stroke, in a box 520 wide, allows 200 × 520 / 414 ≈ 251 pixels.
    constexpr qreal kProbePixels = 200;
    const QFontMetricsF metrics(tahoma(kProbePixels, false, italic));
    // An upper bound that survives only when no text narrows it, as with an empty list.
    qreal size = 10000;
    for (const QString& text : texts) {
        const QRectF ink = metrics.tightBoundingRect(text);
        // Stroke added to the probe's ink: 200 × 0.07 = 14 pixels, the same share that drawCentred
        // strokes with.
        const qreal stroke = kProbePixels * kLogoStrokeShare;
        size = std::min({size, kProbePixels * box.width() / (ink.width() + stroke),
                         kProbePixels * box.height() / (ink.height() + stroke)});
    }
    // Rounding down keeps the drawn lettering inside the box instead of overshooting it by a
    // fraction.
    return std::floor(size);
}

// Draws `text` heavy, with its inked area (stroke included) centred in `box`.
void drawCentred(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                 const QColor& colour)
{
    QPainterPath path;
    // The text is laid out at the origin first, so its ink rectangle can be measured before it is
    // moved into place.
    path.addText(QPointF(0, 0), font, text);
    const qreal strokeWidth = font.pixelSize() * kLogoStrokeShare;
    // These bounds leave out the stroke, but the stroke widens every side equally, so the centre
    // stays the same.
    const QRectF ink = path.boundingRect();
    path.translate(box.center() - ink.center());
    // Filling and then stroking with round caps and joins thickens each edge by half the stroke
    // width, which gives the heavy lettering.
    painter.fillPath(path, colour);
    painter.strokePath(path, QPen(colour, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Sizes a single text to its own box. Two-line logos size both lines together instead, so the
// lines match.
void drawFitted(QPainter& painter, const QRectF& box, const QString& text, const QColor& colour,
                bool italic = false)
{
    const QFont font = tahoma(fittingPixelSize({text}, box.size(), italic), false, italic);
    drawCentred(painter, box, text, font, colour);
}

// Paints on an opaque white canvas of the stored size, scaled so that the callback draws in the
// 620 × 460 layout. For Visa's 117 × 73 that is a factor of about 0.189 across and 0.159 down.
QImage drawLogo(const QSize& storedSize, const std::function<void(QPainter&)>& draw)
{
    QImage image(storedSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(storedSize.width() / kLogoLayoutWidth, storedSize.height() / kLogoLayoutHeight);
    painter.setPen(Qt::NoPen);
    draw(painter);
    return image;
}

QImage drawVisa()
{
    return drawLogo(QSize(117, 73), [](QPainter& painter) {
        // Covers the whole layout box, so none of drawLogo's white remains.
        painter.fillRect(QRectF(0, 0, 620, 460), QColor(0x1a, 0x1f, 0x71));
        drawFitted(painter, QRectF(50, 60, 520, 250), QStringLiteral("VISA"), Qt::white, true);
        painter.fillRect(QRectF(50, 350, 520, 50), QColor(0xf7, 0xb6, 0x00));
    });
}

QImage drawMasterCard()
{
    return drawLogo(QSize(121, 76), [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 620, 230), QColor(0xeb, 0x00, 0x1b));
        painter.fillRect(QRectF(0, 230, 620, 230), QColor(0xf7, 0x9e, 0x1b));
        const QString top = QStringLiteral("Master");
        const QString bottom = QStringLiteral("Card");
        // One size for both words, limited by whichever needs the smaller size, so Master and Card
        // come out alike. The fitting height of 160 leaves 10 units of each 170-high drawing box
        // spare.
        const QFont font = tahoma(fittingPixelSize({top, bottom}, QSizeF(540, 160)));
        drawCentred(painter, QRectF(40, 30, 540, 170), top, font, Qt::white);
        drawCentred(painter, QRectF(40, 260, 540, 170), bottom, font, QColor(0x23, 0x1f, 0x20));
    });
}

QImage drawDiscover()
{
    // Only the lettering and the bottom band are painted; everything else keeps drawLogo's white.
    return drawLogo(QSize(115, 75), [](QPainter& painter) {
        drawFitted(painter, QRectF(30, 70, 560, 190), QStringLiteral("DISCOVER"),
                   QColor(0x23, 0x1f, 0x20));
        painter.fillRect(QRectF(0, 330, 620, 130), QColor(0xff, 0x60, 0x00));
    });
}

QImage drawAmericanExpress()
{
    return drawLogo(QSize(116, 75), [](QPainter& painter) {
        painter.fillRect(QRectF(0, 0, 620, 460), QColor(0x01, 0x6f, 0xd0));
        const QString top = QStringLiteral("AMERICAN");
        const QString bottom = QStringLiteral("EXPRESS");
        const QFont font = tahoma(fittingPixelSize({top, bottom}, QSizeF(560, 150)));
        drawCentred(painter, QRectF(30, 50, 560, 160), top, font, Qt::white);
        drawCentred(painter, QRectF(30, 250, 560, 160), bottom, font, Qt::white);
    });
}

QImage drawDinersClub()
{
    // Stored nearly square, yet drawn in the same 620 × 460 layout as the others.
    return drawLogo(QSize(170, 166), [](QPainter& painter) {
        const QColor navy(0x00, 0x4a, 0x97);
        const QString top = QStringLiteral("Diners");
        const QString bottom = QStringLiteral("Club");
        const QFont font = tahoma(fittingPixelSize({top, bottom}, QSizeF(540, 140)));
        drawCentred(painter, QRectF(40, 20, 540, 150), top, font, navy);
        drawCentred(painter, QRectF(40, 185, 540, 150), bottom, font, navy);
        painter.fillRect(QRectF(0, 360, 620, 100), navy);
        drawFitted(painter, QRectF(40, 380, 540, 60), QStringLiteral("INTERNATIONAL"), Qt::white);
    });
}

QImage drawJcb()
{
    return drawLogo(QSize(110, 110), [](QPainter& painter) {
        const QString letters[] = {QStringLiteral("J"), QStringLiteral("C"), QStringLiteral("B")};
        const QColor colours[] = {QColor(0x0e, 0x4c, 0x96), QColor(0xe2, 0x0a, 0x17),
                                  QColor(0x00, 0x7b, 0x40)};
        const QFont font =
            tahoma(fittingPixelSize({letters[0], letters[1], letters[2]}, QSizeF(170, 300)));
        for (int i = 0; i < 3; ++i)
            drawCentred(painter, QRectF(30 + i * 190, 80, 180, 300), letters[i], font, colours[i]);
    });
}

QImage drawTick()
{
    // Drawn directly at pixel size, as one 7-pixel, round-capped stroke through three points.
    QImage image(kTickSizePixels, QImage::Format_RGB32);
    // The window's button-face grey, so the picture's edge disappears against the window.
    image.fill(QColor(0xf0, 0xf0, 0xf0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(0x1e, 0x9e, 0x32), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const QPointF stroke[] = {QPointF(9, 26), QPointF(19, 36), QPointF(38, 11)};
    painter.drawPolyline(stroke, 3);
    return image;
}

// Lays the page out from top to bottom with a running y coordinate. The headings, paragraphs and
// brand rows each move it down, so the order of the calls below is the order on the page.
QImage drawSplash()
{
    QImage image(kSplashSizePixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QColor navy(0x1a, 0x2a, 0x5e);
    const QColor ink(0x20, 0x20, 0x20);
    const qreal width = kSplashSizePixels.width();
    constexpr qreal kMarginPixels = 32;
    const qreal textWidth = width - 2 * kMarginPixels;

    // The title band is 76 pixels high; the body text starts at y = 90, below it.
    painter.fillRect(QRectF(0, 0, width, 76), navy);
    painter.setPen(Qt::white);
    painter.setFont(tahoma(28, true));
    painter.drawText(QRectF(kMarginPixels, 10, textWidth, 38), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tarnwell 1.0 - Freeware"));
    painter.setPen(QColor(0xc8, 0xd4, 0xf0));
    painter.setFont(tahoma(14));
    painter.drawText(QRectF(kMarginPixels, 48, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Checks a payment card number on the spot, on this computer."));

    qreal y = 90;
    // Captures painter and y by reference. Each call sets its own pen and font, then moves y down
    // 24 for its 22-pixel line.
    const auto heading = [&](const QString& text) {
        painter.setPen(navy);
        painter.setFont(tahoma(16, true));
        painter.drawText(QRectF(kMarginPixels, y, textWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        y += 24;
    };
    // Wraps the text in a box up to 200 pixels high and moves y by the height actually used plus
    // 4. This way paragraphs of any length stack without overlapping.
    const auto paragraph = [&](const QString& text, qreal indent = 0) {
        painter.setPen(ink);
        painter.setFont(tahoma(14));
        QRectF used;
        painter.drawText(QRectF(kMarginPixels + indent, y, textWidth - indent, 200),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
        y += used.height() + 4;
    };

    heading(QStringLiteral("What it checks"));
    paragraph(QStringLiteral("The mod 10 (Luhn) check digit of the number, and the card brand, "
                             "which the leading digits and the length tell:"));
    struct BrandRow
    {
        const char* brand;
        const char* rule;
    };
    // These prefixes and lengths match what the validation tests expect of ValidateCCNumber.
    constexpr BrandRow kBrands[] = {
        {"Visa", "13 or 16 digits, starting with 4"},
        {"Master", "16 digits, starting with 51 to 55"},
        {"Discover", "16 digits, starting with 6011, 644 or 65"},
        {"American Express", "15 digits, starting with 34 or 37"},
        {"Diners Club", "14 digits, starting with 300 to 305, 36 or 38"},
        {"JCB", "16 digits, starting with 3528 to 3589"},
    };
    constexpr qreal kRowPixels = 19;
    // Each row puts the bold brand name in a 170-pixel column 20 pixels past the margin, and the
    // rule 190 pixels past it. Then it moves y down 19.
    for (const BrandRow& row : kBrands) {
        painter.setPen(navy);
        painter.setFont(tahoma(14, true));
        painter.drawText(QRectF(kMarginPixels + 20, y, 170, kRowPixels),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(row.brand));
        painter.setPen(ink);
        painter.setFont(tahoma(14));
        painter.drawText(QRectF(kMarginPixels + 190, y, textWidth - 190, kRowPixels),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(row.rule));
        y += kRowPixels;
    }
    y += 10;

    heading(QStringLiteral("How to use it"));
    paragraph(QStringLiteral("Type the card number into the box. Blanks or dashes between the "
                             "groups of digits are fine."));
    paragraph(QStringLiteral("Press Validate, or Enter in the box. Tarnwell shows whether the "
                             "check digit is valid and which brand the number belongs to, and a "
                             "green tick when both are good."));
    paragraph(QStringLiteral("A click into a box that holds more than 16 characters empties it, "
                             "ready for the next number."));
    y += 6;

    heading(QStringLiteral("Nothing leaves your computer"));
    paragraph(QStringLiteral("Tarnwell stores nothing and uses no network: the number stays on "
                             "this machine, and is gone when you close the window."));

    // The footer sits at a fixed y = 447 (505 − 58), regardless of where the body text ended.
    const qreal footerTop = kSplashSizePixels.height() - 58;
    painter.fillRect(QRectF(kMarginPixels, footerTop, textWidth, 1), QColor(0xb0, 0xb8, 0xc8));
    painter.setPen(navy);
    painter.setFont(tahoma(14, true));
    // The site name and the product line share one rectangle, aligned to its left and right edges
    // respectively.
    painter.drawText(QRectF(kMarginPixels, footerTop + 8, textWidth, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("tarnwell.example"));
    painter.setPen(ink);
    painter.setFont(tahoma(14));
    painter.drawText(QRectF(kMarginPixels, footerTop + 8, textWidth, 20),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Tarnwell 1.0 - Freeware"));
    painter.setPen(navy);
    painter.setFont(tahoma(15, true));
    painter.drawText(QRectF(kMarginPixels, footerTop + 30, textWidth, 22), Qt::AlignCenter,
                     QStringLiteral("Click or press a key to close."));
    return image;
}

// The icon images are drawn without antialiasing and only in palette colours, so they survive
// the 16-colour encoding exactly. Each size has its own pixel layout: scaling one down would
// lose the chip and the tick's outline.
struct IconLayout
{
    // Width and height of the square image, in pixels.
    int side;
    // The card's outer ring of pixels stays navy; drawIconImage fills the inside blue.
    QRect card;
    QRect chip;
    QList<QRect> digits;
    QPolygon tick;
    // Pen width of the tick polyline: 2 for the 16-pixel image and 3 for the 32-pixel one.
    int tickPixels;
};

// Works in two layers. The card is painted on a transparent background, then a separate tick mask
// is made. Opaque mask pixels become lime, and any pixel next to one becomes green.
QImage drawIconImage(const IconLayout& layout)
{
    // Colours are looked up by index in icon_file::kStandardPalette, so every painted pixel is a
    // palette entry.
    const auto colour = [](int index) {
        return QColor(icon_file::kStandardPalette[static_cast<std::size_t>(index)]);
    };
    constexpr int kGreen = 2, kNavy = 4, kLime = 10, kYellow = 11, kBlue = 12, kWhite = 15;

    QImage image(layout.side, layout.side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(layout.card, colour(kNavy));
        // The one-pixel inset leaves a navy border around the blue card.
        painter.fillRect(layout.card.adjusted(1, 1, -1, -1), colour(kBlue));
        painter.fillRect(layout.chip, colour(kYellow));
        for (const QRect& digits : layout.digits)
            painter.fillRect(digits, colour(kWhite));
    }

    // The tick goes into its own transparent image, so its exact pixel shape can be tested by
    // alpha alone, without the card interfering.
    QImage tick(image.size(), QImage::Format_ARGB32);
    tick.fill(Qt::transparent);
    {
        QPainter painter(&tick);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(
            QPen(Qt::black, layout.tickPixels, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPolyline(layout.tick);
    }
    // The tick in lime with a one-pixel green rim all round, so it stands off both the blue card
    // and whatever the desktop shows through the transparent corner.
    const auto inTick = [&tick](int x, int y) {
        // The bounds check makes neighbours outside the image count as not tick, so border pixels
        // need no special case.
        return tick.rect().contains(x, y) && qAlpha(tick.pixel(x, y)) != 0;
    };
    for (int y = 0; y < layout.side; ++y) {
        for (int x = 0; x < layout.side; ++x) {
            if (inTick(x, y)) {
                image.setPixelColor(x, y, colour(kLime));
                continue;
            }
            // A pixel outside the tick that touches it in any of the eight directions becomes rim.
            // Pixels farther away keep the card or the transparency.
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    rim = rim || inTick(x + dx, y + dy);
            if (rim)
                image.setPixelColor(x, y, colour(kGreen));
        }
    }
    return image;
}

QByteArray drawIcon()
{
    // The tick reaches x = 13, while the card covers x 0 to 12. So the tick's tip lies over the
    // transparent area, where the green rim sets it off.
    const IconLayout small{16,
                           QRect(0, 2, 13, 10),
                           QRect(2, 4, 3, 2),
                           {QRect(2, 8, 5, 1)},
                           QPolygon({QPoint(6, 10), QPoint(8, 12), QPoint(13, 6)}),
                           2};
    const IconLayout large{32,
                           QRect(0, 5, 27, 20),
                           QRect(3, 9, 6, 4),
                           {QRect(3, 17, 5, 2), QRect(10, 17, 5, 2)},
                           QPolygon({QPoint(15, 20), QPoint(19, 25), QPoint(28, 13)}),
                           3};
    // The images are passed smallest first, which is the order the resource test expects for the
    // 16- and 32-pixel entries.
    return icon_file::encode({drawIconImage(small), drawIconImage(large)});
}

// Quality, baseline scan and no optimisation are set for JPEG only; other formats use the writer's
// defaults. On failure it prints the path and the writer's reason, then returns false.
bool writeImage(const QImage& image, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    if (qstrcmp(format, "jpeg") == 0) {
        writer.setQuality(kJpegQuality);
        writer.setProgressiveScanWrite(false);
        writer.setOptimizedWrite(false);
    }
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "asset_generator: cannot write %s: %s\n", qPrintable(path),
                 qPrintable(writer.errorString()));
    return false;
}

bool writeBytes(const QByteArray& bytes, const QString& path)
{
    QFile file(path);
    // Truncating replaces any older file completely. A short write counts as a failure, just like
    // an open error.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size())
        return true;
    std::fprintf(stderr, "asset_generator: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Drawing needs no screen, and the offscreen platform renders text the same on every desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created after the platform is chosen and before any font or painting work, since that work
    // needs the application object.
    QGuiApplication app(argc, argv);
    // Usage and folder errors exit with 2; font and write failures exit with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: asset_generator <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists()) {
        std::fprintf(stderr, "asset_generator: no folder %s\n", argv[1]);
        return 2;
    }

    // Qt returns a negative id when the font file is missing or cannot be read.
    const int font = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontPath));
    if (font < 0) {
        std::fprintf(stderr, "asset_generator: cannot load %s (Debian package fonts-wine)\n",
                     kFontPath);
        return 1;
    }
    // First family in the loaded file. value(0) yields an empty name rather than failing if the
    // list is empty.
    g_fontFamily = QFontDatabase::applicationFontFamilies(font).value(0);

    // Using &= keeps going after a failed write, so every file is attempted and the exit code
    // still reports whether any write failed.
    bool ok = true;
    ok &= writeImage(drawVisa(), out.filePath(QStringLiteral("visa.jpg")), "jpeg");
    ok &= writeImage(drawMasterCard(), out.filePath(QStringLiteral("mastercard.jpg")), "jpeg");
    ok &= writeImage(drawDiscover(), out.filePath(QStringLiteral("discover.jpg")), "jpeg");
    ok &= writeImage(drawAmericanExpress(), out.filePath(QStringLiteral("amex.jpg")), "jpeg");
    ok &= writeImage(drawDinersClub(), out.filePath(QStringLiteral("diners.jpg")), "jpeg");
    ok &= writeImage(drawJcb(), out.filePath(QStringLiteral("jcb.jpg")), "jpeg");
    ok &= writeImage(drawTick(), out.filePath(QStringLiteral("tick.bmp")), "bmp");
    ok &= writeImage(drawSplash(), out.filePath(QStringLiteral("splash.bmp")), "bmp");
    ok &= writeBytes(drawIcon(), out.filePath(QStringLiteral("quelloc.ico")));
    return ok ? 0 : 1;
}
