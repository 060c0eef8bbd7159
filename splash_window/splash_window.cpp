// The Help splash window: builds, places and dismisses the on-screen window.
#include "splash_window/splash_window.h"

#include "splash_window/splash_window_geometry.h"

#include "window_common/centred_placement.h"
#include "window_common/typed_character.h"

#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <array>
#include <utility>

namespace {

constexpr auto kSplashPicturePath = ":/images/splash.bmp";

// The fixed dialog border around the client area. Windows draws it (the fixed-size dialog hint);
// an X11 window manager draws nothing around a window without a title bar, so there the window
// draws its own, as Windows would.
#ifdef Q_OS_WIN
constexpr int kBorderPixels = 0;
#else
constexpr int kBorderPixels = 3;
#endif

// The on-screen window. It holds no state but the control a mouse button went down on: the
// window's only job is to close itself on a click on Frame1 or imgLogo, or on a typed character.
class SplashSurface final : public QWidget
{
public:
    SplashSurface();

    // Places the window's outer frame in the centre of the primary screen's free area.
    void moveToScreenCentre();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isClick(QWidget* control, const QMouseEvent* event);
    void onFrame1Clicked();
    void onImgLogoClicked();

    QFrame* Frame1;
    QLabel* imgLogo;
    QWidget* m_pressedControl = nullptr;
};

SplashSurface::SplashSurface()
    // No title bar but a fixed dialog border (Customize without the title hint; the fixed-size
    // hint picks the dialog border on Windows), and Tool keeps it off the taskbar.
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmSplashcc"));
    // Qt clears this for tool windows; without it the program would end when the main window
    // closes while this window is still up.
    setAttribute(Qt::WA_QuitOnClose, true);
    // Closing is asked for from inside this window's own handlers, so the window must outlive
    // them: Qt deletes it later, from the event loop.
    setAttribute(Qt::WA_DeleteOnClose, true);
    const QRect client = twipsToPixels(kSplashClientTwips);
    setFixedSize(
        client.size().grownBy({kBorderPixels, kBorderPixels, kBorderPixels, kBorderPixels}));

    // Clicks on the client area's bare margin, as on the border, reach no handler.
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setGeometry(client.translated(kBorderPixels, kBorderPixels));

    Frame1 = new QFrame(clientArea);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken); // Qt's etched line
    Frame1->setGeometry(twipsToPixels(kFrame1Twips));
    Frame1->setFocusPolicy(Qt::NoFocus);

    imgLogo = new QLabel(Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(twipsToPixels(kImgLogoTwips));
    imgLogo->setFocusPolicy(Qt::NoFocus);
    imgLogo->setScaledContents(true);
    // Decoded through QImage: QPixmap's file loader would keep the picture in the pixmap cache
    // after the window has closed.
    imgLogo->setPixmap(QPixmap::fromImage(QImage(QString::fromLatin1(kSplashPicturePath))));

    Frame1->installEventFilter(this);
    imgLogo->installEventFilter(this);
}

void SplashSurface::moveToScreenCentre()
{
    // Created first: the frame's size is asked for the platform window that will be shown.
    create();
    moveFrameToCentre(this, QGuiApplication::primaryScreen()->availableGeometry());
}

// A raised dialog frame: an outer line in the palette's midlight (top and left) and shadow
// (bottom and right), an inner one in light and dark, and one of the window's own face colour.
void SplashSurface::paintEvent(QPaintEvent* /*event*/)
{
    if constexpr (kBorderPixels > 0) {
        QPainter painter(this);
        const QPalette& colours = palette();
        const std::array<std::pair<QColor, QColor>, 2> lines{{
            {colours.color(QPalette::Midlight), colours.color(QPalette::Shadow)},
            {colours.color(QPalette::Light), colours.color(QPalette::Dark)},
        }};
        QRect edge = rect();
        for (const auto& [topLeft, bottomRight] : lines) {
            // The bottom and right lines run the full length, over the corners they share with
            // the top and left ones.
            painter.setPen(topLeft);
            painter.drawLine(edge.topLeft(), edge.topRight() - QPoint(1, 0));
            painter.drawLine(edge.topLeft(), edge.bottomLeft() - QPoint(0, 1));
            painter.setPen(bottomRight);
            painter.drawLine(edge.bottomLeft(), edge.bottomRight());
            painter.drawLine(edge.topRight(), edge.bottomRight());
            edge.adjust(1, 1, -1, -1);
        }
    }
}

void SplashSurface::keyPressEvent(QKeyEvent* event)
{
    if (typedCharacterCode(event->key(), event->modifiers(), event->text())) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool SplashSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Frame1 && watched != imgLogo) {
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const auto* mouseEvent = static_cast<const QMouseEvent*>(event);
        if (mouseEvent->button() != Qt::LeftButton) {
            return false;
        }
        if (isClick(static_cast<QWidget*>(watched), mouseEvent)) {
            watched == imgLogo ? onImgLogoClicked() : onFrame1Clicked();
        }
        // A press on imgLogo ends there and does not reach Frame1 beneath it.
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// A click is the left button going down and coming back up over the same control.
bool SplashSurface::isClick(QWidget* control, const QMouseEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease) {
        m_pressedControl = control;
        return false;
    }
    const bool clicked =
        m_pressedControl == control && control->rect().contains(event->position().toPoint());
    m_pressedControl = nullptr;
    return clicked;
}

void SplashSurface::onFrame1Clicked()
{
    close();
}

void SplashSurface::onImgLogoClicked()
{
    close();
}

} // namespace

frmSplashcc::~frmSplashcc()
{
    delete m_window;
}

void frmSplashcc::show()
{
    if (window() != nullptr) {
        m_window->show();
        return;
    }
    // A window closed earlier in this same event may still wait for its deletion; it is
    // dismissed already, so a new one takes its place.
    auto* surface = new SplashSurface;
    m_window = surface;
    surface->moveToScreenCentre();
    surface->show();
    surface->activateWindow();
}

QWidget* frmSplashcc::window() const
{
    return m_window != nullptr && m_window->isVisible() ? m_window.data() : nullptr;
}
