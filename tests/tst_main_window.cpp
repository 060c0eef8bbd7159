// Drives the real main window: its frame, its controls and pictures.
#include "main_window/main_window.h"
#include "main_window/number_box.h"
#include "splash_window/splash_window.h"
#include "window_common/bgr_color.h"
#include "window_common/typed_character.h"

#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// What reached the shell, one entry per request.
struct ShellRequest
{
    // Compared in linkClickAsksTheShellOnce with the window's winId(), so each recorded request
    // must name the main window as its owner.
    std::uintptr_t owner;
    std::string operation;
    std::string address;
};
// recordShellRequest appends here with no other context, so linkClickAsksTheShellOnce clears it
// before installing the opener and counts its entries afterwards.
std::vector<ShellRequest> g_shellRequests;

// Building std::string from each const char* copies the text, so a record stays readable after the
// caller's buffers are gone.
void recordShellRequest(std::uintptr_t owner, const char* operation, const char* address)
{
    g_shellRequests.push_back({owner, operation, address});
}

// Shared by every row of boxTakesWhatFitsAndBeepsAtTheRest, which sets it back to zero before each
// row so counts never carry over.
int g_beeps = 0;

void countBeep()
{
    ++g_beeps;
}

} // namespace

// Qt Test runs each private slot as a test function, and each _data slot supplies the rows of the
// slot named without the suffix. init and cleanup wrap every row, so each row works on a freshly
// built, centred and active window. The private helpers read results and drive the pointer and
// keys through that window.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every row of every test function, so no test sees text, focus,
    // looks or a splash window left by another.
    void init();
    void cleanup();

    void colorFromBgrReadsRedInTheLowByte_data();
    void colorFromBgrReadsRedInTheLowByte();

    void frameAndMenu();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void captionsAndFonts_data();
    void captionsAndFonts();
    void textBoxes_data();
    void textBoxes();
    void picturesLoadStretched_data();
    void picturesLoadStretched();
    void frameIsAnOutlineOverItsLogo();
    void tabVisitsFourControlsInACircle();
    void resizingMovesNothing();

    void characterCodeFromKey_data();
    void characterCodeFromKey();
    void keyPressSeesTypedCharactersOnly();
    void keyPressHandlerDecidesTheCharacter();

    void validateShowsVerdictBrandFrameAndMark_data();
    void validateShowsVerdictBrandFrameAndMark();
    void brandSwitchesAndTypingOverClears();
    void editAfterValidation_data();
    void editAfterValidation();
    void deletingDownToOneCharacterClears();
    void clickIntoNumberBox_data();
    void clickIntoNumberBox();
    void clickClearsFramesBeforeItWritesTheBoxes();
    void enterValidatesInsideTheKeyPress();
    void enterInEmptyBoxDoesNothing();
    void enterTwiceValidatesTwice();
    void enterGoesToTheFocusedControl_data();
    void enterGoesToTheFocusedControl();
    void boxTakesWhatFitsAndBeepsAtTheRest_data();
    void boxTakesWhatFitsAndBeepsAtTheRest();
    void textsPastTheCheckDigitLimitReachTheValidation_data();
    void textsPastTheCheckDigitLimitReachTheValidation();

    void mouseMovesSetTheLinkLook_data();
    void mouseMovesSetTheLinkLook();
    void linkLookIgnoresButtonsAndShift();
    void linkClickAsksTheShellOnce();
    void helpShowsTheOneSplashWindow();

private:
    // The link label's look: "initial", "hover", "plain", or what is wrong with it.
    QString linkLook() const;
    // The default {-1, -1} stands for "the target's centre"; a null name targets the client area
    // itself.
    void moveOver(const char* name, QPoint local = {-1, -1});

    // What the results on screen show, in one line: verdict, brand, shown frames, valid mark.
    QString shownResults() const;
    // "Enter" presses Return in the number box; any other word clicks the Validate button.
    void validate(const QString& trigger);

    // findChild searches all descendants by object name. qFatal stops the whole run on a missing
    // name instead of failing one row, since every later lookup would fail the same way.
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // Owned here and destroyed in cleanup, so each row's init builds a new window.
    std::unique_ptr<Quelloc> m_window;
};

// Reads the state only from what is on screen: the Result and CType texts, the visible frames and
// the valid mark. After validating the first brand's test number it gives "Valid | Visa | Shape1 |
// mark". With both boxes empty the first two fields are blank, giving " |  | no frame | no mark".
QString TestMainWindow::shownResults() const
{
    QStringList frames;
    // Checked in order Shape1 to Shape6, so two shown frames would read "Shape1,Shape3", and a
    // test expecting one frame name fails.
    for (int i = 1; i <= 6; ++i) {
        if (control(qPrintable(QStringLiteral("Shape%1").arg(i)))->isVisible())
            frames << QStringLiteral("Shape%1").arg(i);
    }
    const bool tick = control("Image7")->isVisible();
    const bool words = control("Label3")->isVisible();
    // The tick and its words must show together; one without the other reads "half shown", which
    // matches neither expected value.
    const QString mark = tick != words ? QStringLiteral("half shown")
                         : tick        ? QStringLiteral("mark")
                                       : QStringLiteral("no mark");
    // The multi-argument arg fills %1 to %4 in one pass, so a box text that itself contains "%2"
    // is not substituted again.
    return QStringLiteral("%1 | %2 | %3 | %4")
        .arg(control<QLineEdit>("Result")->text(), control<QLineEdit>("CType")->text(),
             frames.isEmpty() ? QStringLiteral("no frame") : frames.join(QLatin1Char(',')), mark);
}

// Fixed properties are checked first, so a changed font, caption or pointer shape reports that
// fault rather than passing as one of the looks.
QString TestMainWindow::linkLook() const
{
    auto* link = control<QLabel>("LblLink");
    const QFont font = link->font();
    if (font.weight() != QFont::Normal || font.pointSizeF() != 9.75 || font.italic())
        return QStringLiteral("font changed");
    if (link->text() != QLatin1String("tarnwell.example ")
        || link->cursor().shape() != Qt::ArrowCursor)
        return QStringLiteral("caption or pointer changed");
    const QPalette palette = link->palette();
    // An untouched label has no explicit WindowText brush in the Active group; that marks the look
    // before any pointer move, which differs from "plain" even though both show no underline.
    if (!palette.isBrushSet(QPalette::Active, QPalette::WindowText))
        return font.underline() ? QStringLiteral("underlined default colour")
                                : QStringLiteral("initial");
    // Blue with an underline is the hover look and black without one is the plain look; anything
    // else is spelled out so a failed compare shows the actual mix.
    const QColor color = palette.color(QPalette::WindowText);
    if (font.underline() && color == QColor(0, 0, 255))
        return QStringLiteral("hover");
    if (!font.underline() && color == QColor(0, 0, 0))
        return QStringLiteral("plain");
    return QStringLiteral("underline %1, colour %2").arg(font.underline()).arg(color.name());
}

// Moves the pointer through the window's own dispatch, so the widget under it gets the move.
void TestMainWindow::moveOver(const char* name, QPoint local)
{
    // With no name the target is the client area, which the mouse-move rows use as bare surface.
    QWidget* target = name ? control(name) : m_window->centralWidget();
    if (local == QPoint(-1, -1))
        local = target->rect().center();
    // The point is mapped into window coordinates and sent to the QWindow, so the window picks the
    // widget under it. A hidden control there does not catch the move, and one transparent for
    // mouse events lets it pass to what lies beneath, which some mouseMovesSetTheLinkLook rows
    // depend on.
    QTest::mouseMove(m_window->windowHandle(), target->mapTo(m_window.get(), local));
}

void TestMainWindow::validate(const QString& trigger)
{
    // The Enter path goes through the number box's own key handling and never emits the button's
    // clicked signal, which validateShowsVerdictBrandFrameAndMark checks.
    if (trigger == QLatin1String("Enter"))
        QTest::keyClick(control("CCNum"), Qt::Key_Return);
    else
        QTest::mouseClick(control("Check"), Qt::LeftButton);
}

// Focus-dependent rows, such as the tab order starting in CCNum and typed keys reaching the box,
// need the window active, so the wait must succeed before any row runs.
void TestMainWindow::init()
{
    m_window = std::make_unique<Quelloc>();
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// Destroying the window here means the next init starts from a blank, unvalidated window.
void TestMainWindow::cleanup()
{
    m_window.reset();
}

// The value is laid out as 0x00BBGGRR. 0x00FFC0C0 gives red 0xC0 = 192, green 192 and blue 0xFF =
// 255, so it is light blue; read the other way it would be pink (255, 192, 192). The last row sets
// the top byte to 0x80 and expects it to have no effect.
void TestMainWindow::colorFromBgrReadsRedInTheLowByte_data()
{
    // clang-format off
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("color");
    QTest::newRow("yellow") << 0x0000FFFFu << QColor(255, 255, 0);
    QTest::newRow("light blue, not pink") << 0x00FFC0C0u << QColor(192, 192, 255);
    QTest::newRow("light grey") << 0x00E0E0E0u << QColor(224, 224, 224);
    QTest::newRow("pure blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("top byte ignored") << 0x800000FFu << QColor(255, 0, 0);
    // clang-format on
}

void TestMainWindow::colorFromBgrReadsRedInTheLowByte()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, color);
    QCOMPARE(colorFromBgr(bgr), color);
}

// Checks the frame as a plain, sizable top-level window with its title, both icon sizes, the
// central client area, centring and the single menu item.
void TestMainWindow::frameAndMenu()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarnwell 1.0 - Freeware"));
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    QVERIFY2(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)),
             "the window icon needs its 16 x 16 and 32 x 32 images");

    const Qt::WindowFlags flags = m_window->windowFlags();
    // The mask keeps only the window-type bits, so the hint flags tested next do not disturb this
    // compare.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(m_window->windowState(), Qt::WindowNoState);
    // Having the minimum below 461 and the maximum above it is what lets the user resize the
    // border.
    QVERIFY2(m_window->minimumSize().width() < 461 && m_window->maximumSize().width() > 461,
             "the border must be sizable");

    // The client area is what lies below the menu bar.
    QCOMPARE(m_window->centralWidget()->size(), QSize(461, 300));
    // The client area starts exactly where the menu bar ends, so its 461 x 300 is measured below
    // the bar.
    QCOMPARE(m_window->centralWidget()->y(), m_window->menuBar()->height());

    // One pixel of slack allows for rounding when an odd size is halved.
    const QPoint screenCentre = m_window->screen()->availableGeometry().center();
    const QPoint windowCentre = m_window->frameGeometry().center();
    QVERIFY2(qAbs(screenCentre.x() - windowCentre.x()) <= 1
                 && qAbs(screenCentre.y() - windowCentre.y()) <= 1,
             "window not centred");

    // Exactly one action, with no submenu and no shortcut, so clicking Help runs it at once;
    // helpShowsTheOneSplashWindow relies on that.
    const QList<QAction*> items = m_window->menuBar()->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->objectName(), QStringLiteral("Help"));
    QCOMPARE(items.first()->text(), QStringLiteral("Help"));
    QVERIFY(items.first()->isEnabled() && items.first()->isVisible());
    QVERIFY(!items.first()->isCheckable());
    QVERIFY(items.first()->shortcut().isEmpty());
    QCOMPARE(items.first()->menu(), nullptr);
}

// Each rectangle is in client-area coordinates, because controlsSitWhereDesigned requires the
// client area to be the direct parent. Image7 and Label3 start hidden because they make up the
// valid mark.
void TestMainWindow::controlsSitWhereDesigned_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");

    QTest::newRow("CreditCardNumber") << "CreditCardNumber" << QRect(24, 8, 121, 17) << true;
    QTest::newRow("CCNum") << "CCNum" << QRect(24, 24, 217, 29) << true;
    QTest::newRow("Check") << "Check" << QRect(272, 24, 145, 33) << true;
    QTest::newRow("Label1") << "Label1" << QRect(24, 72, 137, 17) << true;
    QTest::newRow("Label2") << "Label2" << QRect(280, 72, 137, 17) << true;
    QTest::newRow("CType") << "CType" << QRect(24, 96, 217, 26) << true;
    QTest::newRow("Result") << "Result" << QRect(272, 96, 145, 25) << true;
    QTest::newRow("Image7") << "Image7" << QRect(136, 136, 32, 32) << false;
    QTest::newRow("Label3") << "Label3" << QRect(184, 144, 169, 17) << false;
    QTest::newRow("LblLink") << "LblLink" << QRect(320, 264, 129, 17) << true;
    // The six logos stand 72 px apart. Each 62 x 63 frame starts 8 px above its 62 x 46 logo and
    // ends 9 px below it: for Image1, rows 192 to 237 sit inside Shape1's rows 184 to 246.
    const int lefts[] = {24, 96, 168, 240, 312, 384};
    for (int i = 0; i < 6; ++i) {
        const QString logo = QStringLiteral("Image%1").arg(i + 1);
        const QString shape = QStringLiteral("Shape%1").arg(i + 1);
        QTest::newRow(qPrintable(logo)) << logo << QRect(lefts[i], 192, 62, 46) << true;
        QTest::newRow(qPrintable(shape)) << shape << QRect(lefts[i], 184, 62, 63) << false;
    }
    // clang-format on
}

// Hidden controls must still sit at their designed place and be enabled, so showing them later
// needs no layout.
void TestMainWindow::controlsSitWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QWidget* widget = control(qPrintable(name));
    QCOMPARE(widget->parentWidget(), m_window->centralWidget());
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->isVisible(), shown);
    QVERIFY(widget->isEnabled());
}

// Alignment is stored as an int so it can be compared with the masked horizontal bits of the
// control's alignment.
void TestMainWindow::captionsAndFonts_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<int>("alignment");

    const int left = Qt::AlignLeft;
    const int centred = Qt::AlignHCenter;
    QTest::newRow("CCNum") << "CCNum" << "" << 12.0 << false << centred;
    QTest::newRow("CType") << "CType" << "" << 12.0 << false << centred;
    QTest::newRow("Result underlined") << "Result" << "" << 12.0 << true << centred;
    QTest::newRow("Check") << "Check" << "Validate" << 12.0 << false << centred;
    QTest::newRow("CreditCardNumber")
        << "CreditCardNumber" << "Credit Card Number" << 9.75 << false << left;
    QTest::newRow("Label1") << "Label1" << "Credit Card Type" << 9.75 << false << left;
    QTest::newRow("Label2") << "Label2" << "Check Digit" << 9.75 << false << left;
    QTest::newRow("Label3") << "Label3" << "Valid Credit Card Number" << 9.75 << false << left;
    // The trailing blank is part of the expected caption, so trimming it fails this row.
    QTest::newRow("LblLink, one trailing blank")
        << "LblLink" << "tarnwell.example " << 9.75 << false << centred;
    // clang-format on
}

void TestMainWindow::captionsAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, underline);
    QFETCH(int, alignment);
    QWidget* widget = control(qPrintable(name));

    // Labels must refuse focus so they never join the tab circle; a control that is neither a
    // label nor a line edit is read as the push button.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        QCOMPARE(box->text(), caption);
        QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
    } else {
        QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), caption);
    }

    const QFont font = widget->font();
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.underline(), underline);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.strikeOut());
    QCOMPARE(font.family(), QStringLiteral("Tahoma"));
    // The face really drawn is Tahoma, the system's or fonts-wine's: a substituted face would
    // measure other widths below.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));

    // Each caption fits its control in the control's own font: a wider one is cut off, a centred
    // one at both ends.
    if (caption.isEmpty())
        return;
    // Labels and boxes measure their room as the contents rectangle. For the button, the style's
    // contents sub-rectangle is used, since the button draws its text inside its bevel rather than
    // across the whole contents rectangle.
    QRect room = widget->contentsRect();
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // The width is measured in the control's own font, so a font change that widens the caption
    // past its room fails here.
    const int width = widget->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(width <= room.width(),
             qPrintable(QStringLiteral("%1 px wide in %2 px").arg(width).arg(room.width())));
}

// Base is the palette role a line edit paints behind its text; the boxes are told apart by that
// colour and by whether they are read-only.
void TestMainWindow::textBoxes_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("CCNum white, editable") << "CCNum" << QColor(255, 255, 255) << false;
    QTest::newRow("CType light grey, read-only") << "CType" << QColor(224, 224, 224) << true;
    QTest::newRow("Result yellow, read-only") << "Result" << QColor(255, 255, 0) << true;
    // clang-format on
}

void TestMainWindow::textBoxes()
{
    QFETCH(QString, name);
    QFETCH(QColor, background);
    QFETCH(bool, readOnly);
    auto* box = control<QLineEdit>(qPrintable(name));
    QCOMPARE(box->palette().color(QPalette::Base), background);
    QCOMPARE(box->isReadOnly(), readOnly);
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->hasFrame());

    // Typing changes only the editable box; a read-only box still takes the focus.
    box->setFocus();
    QVERIFY(box->hasFocus());
    QTest::keyClicks(box, QStringLiteral("42"));
    // The read-only boxes must ignore the typed "42" even while holding focus.
    QCOMPARE(box->text(), readOnly ? QString() : QStringLiteral("42"));
}

// These are the pictures' own stored sizes, not the widget sizes. With scaled contents, Image5's
// 170 x 166 picture is stretched into a 62 x 46 label.
void TestMainWindow::picturesLoadStretched_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("storedSize");
    QTest::newRow("Image1 Visa") << "Image1" << QSize(117, 73);
    QTest::newRow("Image2 MasterCard") << "Image2" << QSize(121, 76);
    QTest::newRow("Image3 Discover") << "Image3" << QSize(115, 75);
    QTest::newRow("Image4 American Express") << "Image4" << QSize(116, 75);
    QTest::newRow("Image5 Diners Club") << "Image5" << QSize(170, 166);
    QTest::newRow("Image6 JCB") << "Image6" << QSize(110, 110);
    QTest::newRow("Image7 tick") << "Image7" << QSize(47, 48);
    // clang-format on
}

void TestMainWindow::picturesLoadStretched()
{
    QFETCH(QString, name);
    QFETCH(QSize, storedSize);
    auto* picture = control<QLabel>(qPrintable(name));
    QVERIFY(!picture->pixmap().isNull());
    QCOMPARE(picture->pixmap().size(), storedSize);
    QVERIFY(picture->hasScaledContents());
    QCOMPARE(picture->frameShape(), QFrame::NoFrame);
    QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
}

// Grabbing the client area before and after showing Shape1 lets the pixels inside the outline be
// compared with the logo as it was drawn alone.
void TestMainWindow::frameIsAnOutlineOverItsLogo()
{
    QWidget* shape = control("Shape1");
    QWidget* clientArea = m_window->centralWidget();
    const QImage without = clientArea->grab().toImage();
    shape->show();
    const QImage with = clientArea->grab().toImage();

    const QRect outline = shape->geometry();
    const QColor lightBlue(192, 192, 255);
    // Four pixels of light blue on every side, including where the sides cross the logo.
    for (const QPoint& point :
         {outline.topLeft(), outline.topLeft() + QPoint(3, 3), outline.bottomRight(),
          outline.bottomRight() - QPoint(3, 3), QPoint(outline.left(), outline.center().y()),
          QPoint(outline.right() - 3, outline.center().y())})
        QCOMPARE(with.pixelColor(point), lightBlue);
    // Inside the line the logo shows through untouched.
    for (const QPoint& point :
         {outline.topLeft() + QPoint(4, 4), outline.center(), outline.bottomRight() - QPoint(4, 4)})
        QCOMPARE(with.pixelColor(point), without.pixelColor(point));
    // Being transparent for mouse events lets pointer moves over a shown frame reach what lies
    // beneath, as the "shown frame's band" row of mouseMovesSetTheLinkLook expects.
    QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The circle is CCNum, Check, Result, CType and back to CCNum; Shift+Tab walks it backwards.
// Labels and pictures never take part.
void TestMainWindow::tabVisitsFourControlsInACircle()
{
    QCOMPARE(QApplication::focusWidget(), control("CCNum"));
    for (const char* next : {"Check", "Result", "CType", "CCNum", "Check"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
    for (const char* previous : {"CCNum", "CType", "Result", "Check"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(previous));
    }
    auto* button = control<QPushButton>("Check");
    // Neither default nor auto-default, so the button does not claim Return pressed in other
    // controls; enterGoesToTheFocusedControl checks this as well.
    QVERIFY(!button->isDefault() && !button->autoDefault());
}

// findChildren is recursive. 22 is the ten named controls of controlsSitWhereDesigned_data plus
// six logos and six frames, so any extra widget under the client area changes the count.
void TestMainWindow::resizingMovesNothing()
{
    QWidget* clientArea = m_window->centralWidget();
    const QList<QWidget*> controls = clientArea->findChildren<QWidget*>();
    QCOMPARE(controls.size(), 22);
    QList<QRect> designed;
    for (QWidget* widget : controls)
        designed << widget->geometry();

    // One size larger and one smaller than 461 x 300. Every control must keep its designed
    // rectangle and no scroll bar may appear when the client area is cut off.
    for (const QSize& size : {QSize(900, 700), QSize(150, 90)}) {
        m_window->resize(size);
        QCOMPARE(m_window->size(), size);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), designed[i]);
        QCOMPARE(clientArea->pos(), QPoint(0, m_window->menuBar()->height()));
    }
    QVERIFY(m_window->findChildren<QScrollBar*>().isEmpty());
}

// A code of -1 means the function returns no value. The rows require the following. A Ctrl+letter
// gives its control code (A is 1, Z is 26) whether the key text is "\x01" or "a". Delete and
// Ctrl+digit give none. Return gives 13 even without text. Ctrl+Alt is treated as AltGr, returning
// the text's character: 0x20ac = 8364, which still fits in the qint16 result.
void TestMainWindow::characterCodeFromKey_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code"); // -1: the key types no character

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("digit") << int(Qt::Key_4) << none << "4" << 52;
    QTest::newRow("blank") << int(Qt::Key_Space) << none << " " << 32;
    QTest::newRow("dash") << int(Qt::Key_Minus) << none << "-" << 45;
    QTest::newRow("capital letter") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << "A" << 65;
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << none << "\u00e9" << 0xe9;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "\r" << 13;
    QTest::newRow("Return without text") << int(Qt::Key_Return) << none << "" << 13;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << 8;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << 27;
    QTest::newRow("Delete under X11") << int(Qt::Key_Delete) << none << "\x7f" << -1;
    QTest::newRow("Delete under Qt Test") << int(Qt::Key_Delete) << none << "" << -1;
    QTest::newRow("Ctrl+A under X11") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                      << "\x01" << 1;
    QTest::newRow("Ctrl+A under Qt Test")
        << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier) << "a" << 1;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << "z"
                            << 26;
    QTest::newRow("Ctrl with a digit") << int(Qt::Key_1)
                                       << Qt::KeyboardModifiers(Qt::ControlModifier) << "1" << -1;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << 9;
    QTest::newRow("Alt+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::AltModifier) << "a" << -1;
    QTest::newRow("AltGr as Ctrl+Alt")
        << int(Qt::Key_E) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier)
        << "\u20ac" << 0x20ac;
    QTest::newRow("Left arrow") << int(Qt::Key_Left) << none << "" << -1;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << "" << -1;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << -1;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << "" << -1;
    // clang-format on
}

void TestMainWindow::characterCodeFromKey()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    const std::optional<qint16> typed = typedCharacterCode(key, modifiers, text);
    // Folding an empty optional into -1 lets one int column describe both outcomes.
    QCOMPARE(typed.has_value() ? int(*typed) : -1, code);
}

// The trace runs as follows. "4 1" emits 52, 32 and 49, each seen before its character lands ("",
// "4", "4 "). Left and Delete emit nothing; Delete removes the "1". Backspace emits 8 while the
// text is still "4 ", then removes the blank. Ctrl+A emits 1 with "4" and selects it. F5 emits
// nothing.
void TestMainWindow::keyPressSeesTypedCharactersOnly()
{
    auto* box = control<NumberBox>("CCNum");
    QList<int> codes;
    QStringList textsSeen;
    connect(box, &NumberBox::keyPress, this, [&](qint16& keyAscii) {
        codes << keyAscii;
        textsSeen << box->text();
    });
    QTest::keyClicks(box, QStringLiteral("4 1"));
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_F5);
    QCOMPARE(codes, (QList<int>{52, 32, 49, 8, 1}));
    // Each is seen before its character reaches the box.
    QCOMPARE(textsSeen, (QStringList{"", "4", "4 ", "4 ", "4"}));
    QCOMPARE(box->text(), QStringLiteral("4"));
    QCOMPARE(box->selectedText(), QStringLiteral("4"));
}

void TestMainWindow::keyPressHandlerDecidesTheCharacter()
{
    auto* box = control<NumberBox>("CCNum");
    // The code is passed by reference, so the handler can change it. "a" becomes "b" and "x"
    // becomes 0, which drops the key, so "axa1x" leaves "bb1".
    connect(box, &NumberBox::keyPress, this, [](qint16& keyAscii) {
        if (keyAscii == 'a')
            keyAscii = 'b';
        else if (keyAscii == 'x')
            keyAscii = 0;
    });
    QTest::keyClicks(box, QStringLiteral("axa1x"));
    QCOMPARE(box->text(), QStringLiteral("bb1"));
}

// Blanks and dashes anywhere in the text are ignored and dots are not. When the digit check passes
// but no brand matches, the verdict reads Valid while the brand box reads Invalid. A text with
// nothing left after dropping blanks and dashes gets that same pair.
void TestMainWindow::validateShowsVerdictBrandFrameAndMark_data()
{
    // clang-format off
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    const struct
    {
        const char* name;
        const char* typed;
        const char* shown;
    } rows[] = {
        {"Visa", "4111111111111111", "Valid | Visa | Shape1 | mark"},
        {"Visa in groups of blanks", "4111 1111 1111 1111", "Valid | Visa | Shape1 | mark"},
        {"Visa in groups of dashes", "4111-1111-1111-1111", "Valid | Visa | Shape1 | mark"},
        {"Visa with runs of both, before and after", " -4111 - 1111--1111  1111- ",
         "Valid | Visa | Shape1 | mark"},
        {"Master", "5555555555554444", "Valid | Master | Shape2 | mark"},
        {"Discover", "6011111111111117", "Valid | Discover | Shape3 | mark"},
        {"American Express", "3782 822463 10005", "Valid | American Express | Shape4 | mark"},
        {"Diners Club", "30569309025904", "Valid | Diners Club | Shape5 | mark"},
        {"JCB", "3530111333300000", "Valid | JCB | Shape6 | mark"},
        {"check digit fails", "4111111111111112", "Invalid | Invalid | no frame | no mark"},
        {"passes, no brand's prefix", "0", "Valid | Invalid | no frame | no mark"},
        {"passes, Visa prefix, 14 digits", "41111111111114", "Valid | Invalid | no frame | no mark"},
        {"dots are not separators", "4111.1111.1111.1111", "Invalid | Invalid | no frame | no mark"},
        {"only blanks and dashes", " - -", "Valid | Invalid | no frame | no mark"},
    };
    // Every row runs once per trigger, its name suffixed with ", button" or ", Enter". The empty
    // box is added only with the button, because enterInEmptyBoxDoesNothing covers Enter there.
    for (const char* trigger : {"button", "Enter"}) {
        for (const auto& row : rows)
            QTest::addRow("%s, %s", row.name, trigger) << trigger << row.typed << row.shown;
    }
    QTest::newRow("empty box, button") << "button" << "" << "Valid | Invalid | no frame | no mark";
    // clang-format on
}

void TestMainWindow::validateShowsVerdictBrandFrameAndMark()
{
    QFETCH(QString, trigger);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto* box = control<NumberBox>("CCNum");
    // The button trigger must emit exactly one click and the Enter trigger none.
    QSignalSpy clicks(control<QPushButton>("Check"), &QPushButton::clicked);
    QTest::keyClicks(box, typed);

    validate(trigger);
    QCOMPARE(shownResults(), shown);
    // The box keeps its text as typed and hands it back wholly selected.
    QCOMPARE(box->text(), typed);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), typed);
    // QLineEdit reports -1 when nothing is selected, which is the case for an empty text.
    QCOMPARE(box->selectionStart(), typed.isEmpty() ? -1 : 0);
    QCOMPARE(clicks.size(), trigger == QLatin1String("Enter") ? 0 : 1);
}

// After validating, the selected text means the next typed key replaces it. The switch from one
// brand's frame to another is checked along the way.
void TestMainWindow::brandSwitchesAndTypingOverClears()
{
    auto* box = control("CCNum");
    QTest::keyClicks(box, QStringLiteral("4111111111111111"));
    validate(QStringLiteral("button"));
    QCOMPARE(shownResults(), QStringLiteral("Valid | Visa | Shape1 | mark"));

    // The whole text is selected, so the first character typed replaces it.
    QTest::keyClick(box, Qt::Key_5);
    QCOMPARE(control<QLineEdit>("CCNum")->text(), QStringLiteral("5"));
    // The text dropped to a single character, so the results clear at once without validating.
    QCOMPARE(shownResults(), QStringLiteral(" |  | no frame | no mark"));
    QTest::keyClicks(box, QStringLiteral("555555555554444"));
    validate(QStringLiteral("Enter"));
    QCOMPARE(shownResults(), QStringLiteral("Valid | Master | Shape2 | mark"));

    // The text is selected again after the second validation, so "1234" replaces it rather than
    // extending the card number.
    QTest::keyClicks(box, QStringLiteral("1234"));
    validate(QStringLiteral("button"));
    QCOMPARE(shownResults(), QStringLiteral("Invalid | Invalid | no frame | no mark"));
}

// cleared is true exactly when the edit leaves the box with at most one character; a two-character
// paste keeps the old results on screen.
void TestMainWindow::editAfterValidation_data()
{
    // clang-format off
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("type one character") << "type 7" << "7" << true;
    QTest::newRow("paste two characters") << "paste 42" << "42" << false;
    QTest::newRow("paste one character") << "paste 4" << "4" << true;
    // Past QLineEdit's own default maximum of 32767 characters.
    const QString long40k = QStringLiteral("4111 1111 ").repeated(4000);
    QTest::newRow("paste 40,000 characters") << "paste " + long40k << long40k << false;
    QTest::newRow("Backspace") << "Backspace" << "" << true;
    QTest::newRow("Delete") << "Delete" << "" << true;
    QTest::newRow("cut") << "cut" << "" << true;
    // clang-format on
}

void TestMainWindow::editAfterValidation()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(bool, cleared);
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, QStringLiteral("4111 1111 1111 1111"));
    validate(QStringLiteral("Enter"));
    const QString validated = shownResults();

    // The edit word picks the action. "type X" types X and "paste X" pastes X through the
    // clipboard; any word other than these and "cut" presses Delete or, failing that, Backspace.
    if (edit.startsWith(QLatin1String("type ")))
        QTest::keyClicks(box, edit.mid(5));
    else if (edit.startsWith(QLatin1String("paste "))) {
        QGuiApplication::clipboard()->setText(edit.mid(6));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (edit == QLatin1String("cut"))
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    else
        QTest::keyClick(box, edit == QLatin1String("Delete") ? Qt::Key_Delete : Qt::Key_Backspace);

    QCOMPARE(box->text(), text);
    QCOMPARE(shownResults(), cleared ? QStringLiteral(" |  | no frame | no mark") : validated);
}

// Backspacing from 16 characters down to 2 keeps the results each time. The step from 2 to 1
// clears them, and from 1 to 0 they stay clear.
void TestMainWindow::deletingDownToOneCharacterClears()
{
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, QStringLiteral("4111111111111111"));
    validate(QStringLiteral("Enter"));
    // End drops the selection left by validating, so each Backspace removes one character instead
    // of the whole text.
    QTest::keyClick(box, Qt::Key_End);
    const QString validated = QStringLiteral("Valid | Visa | Shape1 | mark");
    while (box->text().size() > 2) {
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(shownResults(), validated);
    }
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(shownResults(), QStringLiteral(" |  | no frame | no mark"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->text(), QString());
    QCOMPARE(shownResults(), QStringLiteral(" |  | no frame | no mark"));
    // Growing again from one character to two keeps the screen as it is.
    QTest::keyClicks(box, QStringLiteral("41"));
    QCOMPARE(shownResults(), QStringLiteral(" |  | no frame | no mark"));
}

// A click empties the box only when it holds more than 16 characters, validated or not. At exactly
// 16 the text and results stay.
void TestMainWindow::clickIntoNumberBox_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<bool>("emptied");
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("a few characters") << "41" << false << false;
    QTest::newRow("16 characters, validated") << "4111111111111111" << true << false;
    QTest::newRow("17 characters, validated") << "41111111111111111" << true << true;
    QTest::newRow("17 characters, not validated") << "41111111111111111" << false << true;
    QTest::newRow("19 grouped, validated") << "4111 1111 1111 1111" << true << true;
    QTest::newRow("19 grouped, not validated") << "4111-1111-1111-1111" << false << true;
    // clang-format on
}

void TestMainWindow::clickIntoNumberBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, validated);
    QFETCH(bool, emptied);
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, typed);
    if (validated)
        validate(QStringLiteral("button"));
    const QString before = shownResults();

    // The point lies inside the box, 10 px from its left edge at mid-height, so the click lands on
    // the text area.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
    QCOMPARE(box->text(), emptied ? QString() : typed);
    QCOMPARE(shownResults(), emptied ? QStringLiteral(" |  | no frame | no mark") : before);
}

// The order of writes and hides seen during one click into a validated 19-character box shows
// whether the boxes are written before the frame and mark are hidden.
void TestMainWindow::clickClearsFramesBeforeItWritesTheBoxes()
{
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, QStringLiteral("4111 1111 1111 1111"));
    validate(QStringLiteral("button"));

    QStringList writes;
    for (const char* name : {"CType", "Result"}) {
        connect(control<QLineEdit>(name), &QLineEdit::textChanged, this,
                [&writes, name] { writes << QLatin1String(name); });
    }
    // The filter only logs Hide events into the shared list and returns false, so the controls
    // still handle each event normally.
    struct HideLogger : QObject
    {
        QStringList* log = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                *log << QStringLiteral("hide ") + watched->objectName();
            return false;
        }
    } logger;
    logger.log = &writes;
    for (const char* name : {"Shape1", "Image7", "Label3"})
        control(name)->installEventFilter(&logger);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(10, box->height() / 2));
    // Emptying the box ran the change rule at once, in its order of writes; the click's own
    // writes of the two boxes then find them empty already.
    QCOMPARE(writes, (QStringList{"CType", "Result", "hide Shape1", "hide Image7", "hide Label3"}));
    QCOMPARE(shownResults(), QStringLiteral(" |  | no frame | no mark"));
}

// The lambda runs when the line edit emits returnPressed. Seeing Invalid already then shows
// validation ran inside the key press, and it changed neither the box text nor the button.
void TestMainWindow::enterValidatesInsideTheKeyPress()
{
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, QStringLiteral("7"));
    QSignalSpy changes(box, &QLineEdit::textChanged);
    QSignalSpy clicks(control<QPushButton>("Check"), &QPushButton::clicked);
    QString shownWhenReturnReachedTheBox;
    connect(box, &QLineEdit::returnPressed, this,
            [&] { shownWhenReturnReachedTheBox = shownResults(); });

    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(shownWhenReturnReachedTheBox,
             QStringLiteral("Invalid | Invalid | no frame | no mark"));
    QCOMPARE(box->text(), QStringLiteral("7"));
    QCOMPARE(box->selectedText(), QStringLiteral("7"));
    QVERIFY(box->hasFocus());
    QCOMPARE(changes.size(), 0);
    QCOMPARE(clicks.size(), 0);
}

// With an empty box, both Return and keypad Enter leave the results blank while the box still
// emits returnPressed for each key.
void TestMainWindow::enterInEmptyBoxDoesNothing()
{
    auto* box = control<QLineEdit>("CCNum");
    QSignalSpy returns(box, &QLineEdit::returnPressed);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(shownResults(), QStringLiteral(" |  | no frame | no mark"));
    QCOMPARE(box->text(), QString());
    // The carriage return still reached the box.
    QCOMPARE(returns.size(), 2);
}

// The deselect makes the second Return start from a different selection state, yet it validates
// again and selects the whole text once more.
void TestMainWindow::enterTwiceValidatesTwice()
{
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, QStringLiteral("3782-822463-10005"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(shownResults(), QStringLiteral("Valid | American Express | Shape4 | mark"));
    box->deselect();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(shownResults(), QStringLiteral("Valid | American Express | Shape4 | mark"));
    QCOMPARE(box->selectedText(), QStringLiteral("3782-822463-10005"));
}

// Return, keypad Enter and Space on the focused button each give one click. Enter in the number
// box validates with no click. Return in the read-only brand box leaves the results blank even
// though the number box holds a valid number.
void TestMainWindow::enterGoesToTheFocusedControl_data()
{
    // clang-format off
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("shown");

    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    const QString valid = QStringLiteral("Valid | Visa | Shape1 | mark");
    QTest::newRow("Return on the button") << "Check" << int(Qt::Key_Return) << plain << 1 << valid;
    QTest::newRow("keypad Enter on the button") << "Check" << int(Qt::Key_Enter) << keypad << 1 << valid;
    QTest::newRow("Space on the button") << "Check" << int(Qt::Key_Space) << plain << 1 << valid;
    QTest::newRow("Return in the number box") << "CCNum" << int(Qt::Key_Return) << plain << 0 << valid;
    QTest::newRow("keypad Enter in the number box")
        << "CCNum" << int(Qt::Key_Enter) << keypad << 0 << valid;
    QTest::newRow("Return in the brand box")
        << "CType" << int(Qt::Key_Return) << plain << 0 << " |  | no frame | no mark";
    // clang-format on
}

void TestMainWindow::enterGoesToTheFocusedControl()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QFETCH(QString, shown);
    auto* button = control<QPushButton>("Check");
    QTest::keyClicks(control("CCNum"), QStringLiteral("4111111111111111"));
    QWidget* focused = control(qPrintable(focus));
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    QSignalSpy spy(button, &QPushButton::clicked);

    // The key goes to whichever control was given focus, not always to the number box.
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    // The Validate action runs once for each click, and for Enter in the number box once
    // directly, with no click.
    QCOMPARE(spy.size(), clicks);
    QCOMPARE(shownResults(), shown);
    QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestMainWindow::boxTakesWhatFitsAndBeepsAtTheRest_data()
{
    // clang-format off
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("held"); // characters in the box before, the cursor at their end
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("taken"); // how many of the first inserted characters the box keeps
    QTest::addColumn<int>("beeps");

    // megabyte holds 1024 * 1024 / 10 = 104,857 copies of the ten digits, which is 1,048,570
    // characters.
    const int max = NumberBox::kMaxLength;
    const QString digits = QStringLiteral("0123456789");
    const QString megabyte = digits.repeated(1024 * 1024 / 10);
    QTest::newRow("filling an empty box") << "Ctrl+V" << 0 << megabyte.left(max) << max << 0;
    // Room for 10 with 10 inserted gives no beep, while one more character than the room (9 left)
    // keeps 9 and beeps once. Each case beeps at most once per paste.
    QTest::newRow("filling the room left") << "Ctrl+V" << max - 10 << digits << 10 << 0;
    QTest::newRow("one character over") << "Ctrl+V" << max - 9 << digits << 9 << 1;
    QTest::newRow("a megabyte by Shift+Insert") << "Shift+Insert" << max - 4 << megabyte << 4 << 1;
    QTest::newRow("from the context menu") << "context menu" << max - 4 << digits << 4 << 1;
    QTest::newRow("into a full box") << "Ctrl+V" << max << digits << 0 << 1;
    QTest::newRow("typed into the last place") << "typed" << max - 1 << "7" << 1 << 0;
    QTest::newRow("typed into a full box") << "typed" << max << "7" << 0 << 1;
    // clang-format on
}

void TestMainWindow::boxTakesWhatFitsAndBeepsAtTheRest()
{
    QFETCH(QString, way);
    QFETCH(int, held);
    QFETCH(QString, inserted);
    QFETCH(int, taken);
    QFETCH(int, beeps);
    auto* box = control<NumberBox>("CCNum");
    g_beeps = 0;
    // Replacing the beep with countBeep lets the test count beeps without a sound; the count was
    // zeroed just above.
    box->setBeep(countBeep);
    // setText leaves the cursor after the held characters, so the insert lands at the end.
    const QString before(held, QLatin1Char('5'));
    box->setText(before);
    QCOMPARE(box->text(), before);

    QGuiApplication::clipboard()->setText(inserted);
    if (way == QLatin1String("typed")) {
        QTest::keyClicks(box, inserted);
    } else if (way == QLatin1String("context menu")) {
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        const QList<QAction*> actions = menu->actions();
        // The Paste entry is found by the translated "&Paste" prefix, so the match still works
        // when the entry's text continues after that word.
        const auto paste = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
            return action->text().startsWith(QLineEdit::tr("&Paste"));
        });
        QVERIFY(paste != actions.end() && (*paste)->isEnabled());
        (*paste)->trigger();
    } else if (way == QLatin1String("Shift+Insert")) {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // The size is compared first for a readable failure. The text itself is checked with QVERIFY
    // so that a failure does not print a megabyte-long string.
    QCOMPARE(box->text().size(), held + taken);
    QVERIFY(box->text() == before + inserted.left(taken));
    QCOMPARE(g_beeps, beeps);
}

void TestMainWindow::textsPastTheCheckDigitLimitReachTheValidation_data()
{
    // Past 32,767 characters the check-digit test adds no pairs, so only an odd length's first
    // digit counts; no brand's prefix starts with 1.
    // clang-format off
    QTest::addColumn<int>("ones");
    QTest::addColumn<QString>("shown");
    QTest::newRow("40,000 ones") << 40000 << "Valid | Invalid | no frame | no mark";
    QTest::newRow("40,001 ones") << 40001 << "Invalid | Invalid | no frame | no mark";
    // clang-format on
}

// The text is pasted in one go rather than typed, which keeps a row of tens of thousands of
// characters quick.
void TestMainWindow::textsPastTheCheckDigitLimitReachTheValidation()
{
    QFETCH(int, ones);
    QFETCH(QString, shown);
    auto* box = control<NumberBox>("CCNum");
    const QString text(ones, QLatin1Char('1'));
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);

    validate(QStringLiteral("Enter"));
    QCOMPARE(shownResults(), shown);
    QVERIFY(box->text() == text);
    // Only the selection's size is compared, so a failure does not print 40,000 characters; the
    // whole text must end up selected.
    QCOMPARE(box->selectedText().size(), ones);
}

// Only the link label sets the hover look and only bare surface sets the plain look. Moving over
// any other shown control keeps whatever look was there, including the initial one. Hidden
// controls and frames are passed through to what lies beneath. A shown mark keeps the look, like
// any other control.
void TestMainWindow::mouseMovesSetTheLinkLook_data()
{
    // clang-format off
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("look");

    QTest::newRow("label") << "" << "LblLink" << "hover";
    QTest::newRow("surface") << "" << "surface" << "plain";
    QTest::newRow("surface after the label") << "LblLink" << "surface" << "plain";
    QTest::newRow("label after the surface") << "surface" << "LblLink" << "hover";
    QTest::newRow("hidden valid mark") << "LblLink" << "Image7" << "plain";
    // The band point (30, 5) lies in the 8 px strip of a frame above its logo. For Shape1 that is
    // client point (54, 189), above Image1's top at 192, so the pointer rests on bare surface.
    QTest::newRow("hidden frame's band above its logo") << "LblLink" << "Shape3 band" << "plain";
    QTest::newRow("shown frame's band above its logo") << "validated, LblLink" << "Shape1 band" << "plain";
    QTest::newRow("shown valid mark") << "validated, LblLink" << "Image7" << "hover";
    QTest::newRow("shown valid mark words") << "validated, LblLink" << "Label3" << "hover";
    for (const char* name : {"CCNum", "Check", "CType", "Result", "CreditCardNumber", "Label1",
                             "Label2", "Image1", "Image6"}) {
        QTest::addRow("%s after the label", name) << "LblLink" << name << "hover";
        QTest::addRow("%s after the surface", name) << "surface" << name << "plain";
    }
    QTest::newRow("number box before any look") << "" << "CCNum" << "initial";
    QTest::newRow("logo before any look") << "" << "Image2" << "initial";
    // clang-format on
}

void TestMainWindow::mouseMovesSetTheLinkLook()
{
    QFETCH(QString, before);
    QFETCH(QString, over);
    QFETCH(QString, look);
    // Each row starts from the untouched label, which init guarantees.
    QCOMPARE(linkLook(), QStringLiteral("initial"));
    if (before.startsWith(QLatin1String("validated"))) {
        QTest::keyClicks(control("CCNum"), QStringLiteral("4111111111111111"));
        validate(QStringLiteral("Enter"));
    }
    // The right-hand top corner of the client area is bare surface.
    const QPoint bareSurface(450, 5);
    if (before.endsWith(QLatin1String("LblLink")))
        moveOver("LblLink");
    else if (before == QLatin1String("surface"))
        moveOver(nullptr, bareSurface);

    if (over == QLatin1String("surface"))
        moveOver(nullptr, bareSurface);
    else if (over.endsWith(QLatin1String(" band")))
        moveOver(qPrintable(over.section(QLatin1Char(' '), 0, 0)), QPoint(30, 5));
    else
        moveOver(qPrintable(over));
    QCOMPARE(linkLook(), look);
}

// The looks depend on where the pointer moves alone, not on the buttons or keys held meanwhile.
// (Qt Test's moves carry neither, so these go to the control as the window would send them.)
void TestMainWindow::linkLookIgnoresButtonsAndShift()
{
    const auto moveWith = [](QWidget* target, Qt::MouseButtons buttons,
                             Qt::KeyboardModifiers modifiers) {
        const QPointF local(5, 5);
        // The event has no button causing it but carries held buttons and Shift. It is sent
        // straight to the target, bypassing the window's dispatch.
        QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton,
                         buttons, modifiers);
        QCoreApplication::sendEvent(target, &move);
    };
    moveWith(control("LblLink"), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(linkLook(), QStringLiteral("hover"));
    moveWith(m_window->centralWidget(), Qt::RightButton | Qt::MiddleButton, Qt::ShiftModifier);
    QCOMPARE(linkLook(), QStringLiteral("plain"));
}

// Two left clicks must give two open requests and the right click none. A press on the label with
// the release off it gives none either. The clicks must leave the results, the box text, its
// selection and the focus as they were.
void TestMainWindow::linkClickAsksTheShellOnce()
{
    g_shellRequests.clear();
    m_window->setLinkOpener(recordShellRequest);
    auto* box = control<QLineEdit>("CCNum");
    QTest::keyClicks(box, QStringLiteral("5555 5555 5555 4444"));
    validate(QStringLiteral("Enter"));
    const QString results = shownResults();
    // (20, 8) lies inside the 129 x 17 label, and (20, -30) further down lies 30 px above it.
    const QPoint onLink = control("LblLink")->mapTo(m_window.get(), QPoint(20, 8));

    QTest::mouseMove(m_window->windowHandle(), onLink);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, onLink);
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, onLink);
    QTest::mouseClick(m_window->windowHandle(), Qt::RightButton, {}, onLink);
    // Pressed on the label but let go off it: no click.
    const QPoint offLink = control("LblLink")->mapTo(m_window.get(), QPoint(20, -30));
    QTest::mousePress(m_window->windowHandle(), Qt::LeftButton, {}, onLink);
    QTest::mouseMove(m_window->windowHandle(), offLink);
    QTest::mouseRelease(m_window->windowHandle(), Qt::LeftButton, {}, offLink);

    QCOMPARE(g_shellRequests.size(), std::size_t(2));
    for (const ShellRequest& request : g_shellRequests) {
        QCOMPARE(request.owner, std::uintptr_t(m_window->winId()));
        QCOMPARE(request.operation, std::string("open"));
        QCOMPARE(request.address, std::string("http://tarnwell.example/"));
    }
    QCOMPARE(linkLook(), QStringLiteral("hover"));
    QCOMPARE(shownResults(), results);
    QCOMPARE(box->text(), QStringLiteral("5555 5555 5555 4444"));
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(QApplication::focusWidget(), box);
}

// The splash window is created only on the first Help. While it is shown, Help reuses it. After
// each close the same object opens a fresh window.
void TestMainWindow::helpShowsTheOneSplashWindow()
{
    QMenuBar* menuBar = m_window->menuBar();
    QAction* help = menuBar->actions().first();
    QTest::keyClicks(control("CCNum"), QStringLiteral("4111111111111111"));
    validate(QStringLiteral("button"));
    const QString results = shownResults();
    QCOMPARE(m_window->splashWindow(), nullptr);

    // Choosing Help on the menu bar runs its click at once; no menu drops down.
    QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(help).center());
    frmSplashcc* splash = m_window->splashWindow();
    QVERIFY(splash);
    // QPointer reads null once the widget is deleted, so checks on a closed window never touch
    // freed memory.
    QPointer<QWidget> first = splash->window();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->parentWidget(), nullptr);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);

    // A click while it is open neither opens another nor moves it.
    const QPoint place = first->pos();
    first->move(place + QPoint(7, 7));
    help->trigger();
    QCOMPARE(m_window->splashWindow(), splash);
    QCOMPARE(splash->window(), first.data());
    QCOMPARE(first->pos(), place + QPoint(7, 7));

    // Dismissed and asked for again, the same object opens a fresh window, any number of times.
    for (int round = 0; round < 3; ++round) {
        splash->window()->close();
        // QTRY_COMPARE keeps processing events until the object reports no window, so a close that
        // completes later is still seen.
        QTRY_COMPARE(splash->window(), nullptr);
        help->trigger();
        QCOMPARE(m_window->splashWindow(), splash);
        QVERIFY(splash->window() && splash->window()->isVisible());
    }
    QCOMPARE(shownResults(), results);
    QVERIFY(m_window->isVisible());
}

// QTEST_MAIN supplies main and runs every private slot. The .moc include after it is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
