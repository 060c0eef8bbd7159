// Qt Test for the Help splash window: its window, layout and picture, what dismisses it, and
// the program's end with and without it open.
#include "main_window/main_window.h"
#include "splash_window/splash_window.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// The window's own dialog border around the client area; Windows draws a native one instead.
#ifdef Q_OS_WIN
constexpr int kBorderPixels = 0;
#else
constexpr int kBorderPixels = 3;
#endif
constexpr QSize kClientSize{692, 588};

QWidget* clientArea(QWidget* window)
{
    return window->findChild<QWidget*>(QStringLiteral("clientArea"), Qt::FindDirectChildrenOnly);
}

QFrame* frame1(QWidget* window)
{
    QWidget* client = clientArea(window);
    return client ? client->findChild<QFrame*>(QStringLiteral("Frame1"), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QLabel* imgLogo(QWidget* window)
{
    return window->findChild<QLabel*>(QStringLiteral("imgLogo"));
}

// The top-level splash windows on screen, however they were opened.
int openSplashWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmSplashcc") && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

// Opens the window and waits until the platform shows it, as a user would see it.
QWidget* openAndExpose(frmSplashcc& splash)
{
    splash.show();
    QWidget* window = splash.window();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) {
        return nullptr;
    }
    return window;
}

// A place in the client area, in the window's coordinates.
constexpr QPoint inClient(int x, int y)
{
    return {kBorderPixels + x, kBorderPixels + y};
}

// The click point on the picture.
constexpr QPoint kOnPicture = inClient(10 + 8 + 300, 4 + 16 + 250);

} // namespace

class TestSplashWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void windowHasNoTitleBarAFixedBorderAndNoOwner();
    void layoutMatchesTheDesign();
    void borderIsARaisedDialogFrame_data();
    void borderIsARaisedDialogFrame();
    void pictureIsStretchedOverImgLogo();
    void opensCentredAndStaysPutWhenShownAgain();
    void keys_data();
    void keys();
    void clicks_data();
    void clicks();
    void pressAndReleaseApartDoNotClose();
    void eachOpeningBuildsAFreshWindow();

    // These run the application's event loop to its end, so they come last.
    void programOutlivesMainWindowWhileSplashIsOpen();
    void programEndsWithMainWindowOnceSplashIsDismissed();
};

void TestSplashWindow::cleanup()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(openSplashWindows(), 0);
}

void TestSplashWindow::windowHasNoTitleBarAFixedBorderAndNoOwner()
{
    frmSplashcc splash;
    QCOMPARE(splash.window(), nullptr);
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);

    const Qt::WindowFlags flags = window->windowFlags();
    // A tool window gets no taskbar button.
    QCOMPARE(window->windowType(), Qt::Tool);
    // Customised decorations without a title, menu or buttons: no title bar, but still a border.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    for (Qt::WindowType absent :
         {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
          Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint, Qt::FramelessWindowHint}) {
        QVERIFY2(!flags.testFlag(absent), qPrintable(QString::number(absent, 16)));
    }
    QVERIFY(window->windowTitle().isEmpty());
    QCOMPARE(window->minimumSize(), window->maximumSize());

    QCOMPARE(window->parentWidget(), nullptr);
    QCOMPARE(window->windowHandle()->transientParent(), nullptr);
    QCOMPARE(window->windowModality(), Qt::NonModal);
    window->close();
}

void TestSplashWindow::layoutMatchesTheDesign()
{
    frmSplashcc splash;
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);

    QCOMPARE(window->size(), kClientSize.grownBy(QMargins(kBorderPixels, kBorderPixels,
                                                          kBorderPixels, kBorderPixels)));
    QVERIFY(clientArea(window));
    QCOMPARE(clientArea(window)->geometry(), QRect(inClient(0, 0), kClientSize));
    QFrame* frame = frame1(window);
    QVERIFY(frame);
    QCOMPARE(frame->geometry(), QRect(10, 4, 671, 573));
    QCOMPARE(frame->frameShape(), QFrame::Box);
    QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    QLabel* logo = imgLogo(window);
    QVERIFY(logo);
    QCOMPARE(logo->parentWidget(), frame);
    QCOMPARE(logo->geometry(), QRect(8, 16, 649, 543));
    QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
    QCOMPARE(logo->focusPolicy(), Qt::NoFocus);
    window->close();
}

void TestSplashWindow::borderIsARaisedDialogFrame_data()
{
    if (kBorderPixels == 0) {
        QSKIP("Windows draws the dialog border itself");
    }
    // clang-format off
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("role");

    const int right = kClientSize.width() + 2 * kBorderPixels - 1;
    const int bottom = kClientSize.height() + 2 * kBorderPixels - 1;
    QTest::newRow("top, outer line") << QPoint(300, 0) << int(QPalette::Midlight);
    QTest::newRow("top, inner line") << QPoint(300, 1) << int(QPalette::Light);
    QTest::newRow("left, outer line") << QPoint(0, 300) << int(QPalette::Midlight);
    QTest::newRow("left, inner line") << QPoint(1, 300) << int(QPalette::Light);
    QTest::newRow("bottom, outer line") << QPoint(300, bottom) << int(QPalette::Shadow);
    QTest::newRow("bottom, inner line") << QPoint(300, bottom - 1) << int(QPalette::Dark);
    QTest::newRow("right, outer line") << QPoint(right, 300) << int(QPalette::Shadow);
    QTest::newRow("right, inner line") << QPoint(right - 1, 300) << int(QPalette::Dark);
    // The bottom and right lines take the corners they share with the top and left ones.
    QTest::newRow("top-right corner") << QPoint(right, 0) << int(QPalette::Shadow);
    QTest::newRow("bottom-left corner") << QPoint(0, bottom) << int(QPalette::Shadow);
    QTest::newRow("inner top-right corner") << QPoint(right - 1, 1) << int(QPalette::Dark);
    QTest::newRow("face line, left") << QPoint(2, 300) << int(QPalette::Window);
    QTest::newRow("face line, bottom") << QPoint(300, bottom - 2) << int(QPalette::Window);
    // clang-format on
}

// The window's own border, as drawn: the four line colours are told apart by their places.
void TestSplashWindow::borderIsARaisedDialogFrame()
{
    QFETCH(QPoint, at);
    QFETCH(int, role);

    frmSplashcc splash;
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);
    const QPalette& colours = window->palette();
    const QImage shown = window->grab().toImage();
    QCOMPARE(shown.pixelColor(at).name(), colours.color(QPalette::ColorRole(role)).name());
    window->close();
}

void TestSplashWindow::pictureIsStretchedOverImgLogo()
{
    frmSplashcc splash;
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);
    QLabel* logo = imgLogo(window);
    QVERIFY(logo);

    const QImage stored(QStringLiteral(":/images/splash.bmp"));
    QCOMPARE(stored.size(), QSize(663, 505));
    QCOMPARE(logo->pixmap().size(), stored.size());

    // Whole picture, neither cropped nor at its stored size: what the label paints is the
    // stored picture scaled to the label, proportions dropped.
    const QImage shown = logo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        stored.scaled(logo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(shown, expected);
    window->close();
}

void TestSplashWindow::opensCentredAndStaysPutWhenShownAgain()
{
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    frmSplashcc splash;
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);
    QVERIFY((window->frameGeometry().center() - screenCentre).manhattanLength() <= 1);

    // Shown again while open: the same window, no second one, not moved back to the centre.
    window->move(3, 5);
    splash.show();
    QCOMPARE(splash.window(), window);
    QCOMPARE(window->pos(), QPoint(3, 5));
    QCOMPARE(openSplashWindows(), 1);

    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    QCOMPARE(splash.window(), nullptr);
    window = openAndExpose(splash);
    QVERIFY(window);
    QVERIFY((window->frameGeometry().center() - screenCentre).manhattanLength() <= 1);
    window->close();
}

void TestSplashWindow::keys_data()
{
    // clang-format off
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // What a real X server puts in the event's text; Qt Test's own events differ for some keys.
    QTest::addColumn<QString>("x11Text");
    QTest::addColumn<bool>("closes");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const QString noText;
    QTest::newRow("letter") << int(Qt::Key_Q) << none << "q" << true;
    QTest::newRow("capital letter") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                    << "Q" << true;
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << none << "\u00e9" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << true;
    QTest::newRow("keypad digit") << int(Qt::Key_7)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << "7" << true;
    QTest::newRow("punctuation") << int(Qt::Key_Comma) << none << "," << true;
    QTest::newRow("shifted punctuation") << int(Qt::Key_Question)
                                         << Qt::KeyboardModifiers(Qt::ShiftModifier) << "?"
                                         << true;
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << "\r" << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << true;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << "\x01" << true;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier)
                            << "\x1a" << true;

    QTest::newRow("Left") << int(Qt::Key_Left) << none << noText << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << noText << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << none << noText << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << noText << false;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << noText << false;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << noText << false;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift)
                                 << Qt::KeyboardModifiers(Qt::ShiftModifier) << noText << false;
    QTest::newRow("Ctrl alone") << int(Qt::Key_Control)
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << noText << false;
    QTest::newRow("Alt alone") << int(Qt::Key_Alt) << Qt::KeyboardModifiers(Qt::AltModifier)
                               << noText << false;
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << noText << false;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << noText << false;
    QTest::newRow("End") << int(Qt::Key_End) << none << noText << false;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << noText << false;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << noText << false;
    // clang-format on
}

// Each key goes through the window's own dispatch twice: once with the text a real X server
// gives, once as Qt Test makes it. Both must agree.
void TestSplashWindow::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, x11Text);
    QFETCH(bool, closes);

    frmSplashcc splash;
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);
    QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key(key), x11Text, modifiers);
    QCOMPARE(splash.window() == nullptr, closes);

    window = openAndExpose(splash);
    QVERIFY(window);
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(splash.window() == nullptr, closes);
    if (splash.window() != nullptr) {
        window->close();
    }
}

void TestSplashWindow::clicks_data()
{
    // clang-format off
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("closes");

    // Frame1 spans x 10..680, y 4..576; imgLogo spans x 18..666, y 20..562 of the client area.
    QTest::newRow("picture") << kOnPicture << true;
    QTest::newRow("picture's top-left pixel") << inClient(18, 20) << true;
    QTest::newRow("picture's bottom-right pixel") << inClient(666, 562) << true;
    QTest::newRow("frame's left border") << inClient(10, 300) << true;
    QTest::newRow("frame's bottom-right border") << inClient(680, 576) << true;
    QTest::newRow("frame band above picture") << inClient(300, 12) << true;
    QTest::newRow("frame band right of picture") << inClient(673, 300) << true;
    QTest::newRow("margin left of frame") << inClient(9, 300) << false;
    QTest::newRow("margin above frame") << inClient(300, 3) << false;
    QTest::newRow("margin bottom-right corner") << inClient(691, 587) << false;
    if (kBorderPixels > 0) {
        QTest::newRow("border's outer line") << inClient(-kBorderPixels, 300) << false;
        QTest::newRow("border's face line") << inClient(300, -1) << false;
        QTest::newRow("border's bottom-right corner")
            << inClient(691 + kBorderPixels, 587 + kBorderPixels) << false;
    }
    // clang-format on
}

void TestSplashWindow::clicks()
{
    QFETCH(QPoint, at);
    QFETCH(bool, closes);

    frmSplashcc splash;
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);
    // Through the window, so that Qt picks the control under the pointer as for a user.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(splash.window() == nullptr, closes);
    if (splash.window() != nullptr) {
        window->close();
    }
}

// A click is the button going down and coming back up on the same control: pressing on the
// picture or the frame and letting go over the margin leaves the window open.
void TestSplashWindow::pressAndReleaseApartDoNotClose()
{
    const QPoint margin = inClient(5, 300);
    for (const QPoint pressedAt : {kOnPicture, inClient(10, 300)}) {
        frmSplashcc splash;
        QWidget* window = openAndExpose(splash);
        QVERIFY(window);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, pressedAt);
        QTest::mouseMove(window->windowHandle(), margin);
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, margin);
        QVERIFY2(
            splash.window() != nullptr,
            qPrintable(QStringLiteral("pressed at %1,%2").arg(pressedAt.x()).arg(pressedAt.y())));
        window->close();
    }
}

void TestSplashWindow::eachOpeningBuildsAFreshWindow()
{
    frmSplashcc splash;
    QPointer<QWidget> previous;
    for (int round = 0; round < 3; ++round) {
        QWidget* window = openAndExpose(splash);
        QVERIFY(window);
        QVERIFY(window != previous);
        QVERIFY(imgLogo(window) && !imgLogo(window)->pixmap().isNull());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, kOnPicture);
        QCOMPARE(splash.window(), nullptr);
        previous = window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Closing destroys the window with its controls and picture.
        QVERIFY(previous.isNull());
    }

    // Shown again before the dismissed window has been deleted: a new window replaces it.
    QWidget* window = openAndExpose(splash);
    QVERIFY(window);
    QPointer<QWidget> dismissed = window;
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    window = openAndExpose(splash);
    QVERIFY(window);
    QVERIFY(window != dismissed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dismissed.isNull());
    QCOMPARE(splash.window(), window);
    QCOMPARE(openSplashWindows(), 1);
    window->close();
}

namespace {

constexpr int kRunningLimitMs = 5000;
constexpr int kExitedByWatchdog = 2;

// Runs the application's event loop as the program's own would, with `scenario` started from
// inside it; gives up after a few seconds.
int runEventLoop(const std::function<void()>& scenario)
{
    QObject context;
    QTimer::singleShot(0, &context, scenario);
    QTimer::singleShot(kRunningLimitMs, &context,
                       [] { QCoreApplication::exit(kExitedByWatchdog); });
    return QApplication::exec();
}

} // namespace

void TestSplashWindow::programOutlivesMainWindowWhileSplashIsOpen()
{
    Quelloc mainWindow;
    frmSplashcc splash;
    bool runningAfterMainWindowClosed = false;
    QObject context;

    const int exitCode = runEventLoop([&] {
        mainWindow.showCentred();
        splash.show();
        mainWindow.close();
        QTimer::singleShot(200, &context, [&] {
            runningAfterMainWindowClosed = splash.window() != nullptr;
            if (splash.window() != nullptr) {
                QTest::keyClick(splash.window()->windowHandle(), Qt::Key_Space);
            }
        });
    });

    QVERIFY(runningAfterMainWindowClosed);
    QCOMPARE(exitCode, 0);
    QCOMPARE(splash.window(), nullptr);
}

void TestSplashWindow::programEndsWithMainWindowOnceSplashIsDismissed()
{
    Quelloc mainWindow;
    frmSplashcc splash;
    QObject context;
    bool stillRunning = false;

    const int exitCode = runEventLoop([&] {
        mainWindow.showCentred();
        splash.show();
        QTest::keyClick(splash.window()->windowHandle(), Qt::Key_Space);
        mainWindow.close();
        QTimer::singleShot(200, &context, [&] { stillRunning = true; });
    });

    QCOMPARE(exitCode, 0);
    QVERIFY(!stillRunning);
}

QTEST_MAIN(TestSplashWindow)
#include "tst_splash_window.moc"
