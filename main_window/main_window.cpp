// Builds the main window and carries its event handlers.
#include "main_window/main_window.h"

#include "main_window/main_window_geometry.h"
#include "main_window/number_box.h"
#include "main_window/outline_shape.h"

#include "splash_window/splash_window.h"
#include "validation/card_validation.h"
#include "window_common/bgr_color.h"
#include "window_common/centred_placement.h"

#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <string>

namespace {

// The link label shows the caption; a click opens the address. Neither is derived from the other.
constexpr auto kLinkCaption = "tarnwell.example ";
constexpr auto kLinkAddress = "http://tarnwell.example/";
constexpr auto kLinkOperation = "open";

constexpr QColor kNumberBoxColor = colorFromBgr(0x00FFFFFF);
constexpr QColor kBrandBoxColor = colorFromBgr(0x00E0E0E0);
constexpr QColor kResultBoxColor = colorFromBgr(0x0000FFFF);
constexpr QColor kShapeColor = colorFromBgr(0x00FFC0C0);
constexpr QColor kLinkHoverColor = colorFromBgr(0x00FF0000);
constexpr QColor kLinkPlainColor = colorFromBgr(0x00000000);

// The brand box's text for each brand code from 1 to 6; every other code reads "Invalid".
constexpr std::array<const char*, 6> kBrandNames{
    "Visa", "Master", "Discover", "American Express", "Diners Club", "JCB",
};
constexpr auto kValid = "Valid";
constexpr auto kInvalid = "Invalid";

constexpr qint16 kCarriageReturn = 13;
// A click into a number box holding more characters than this empties it.
constexpr qsizetype kClickClearsBeyondLength = 16;

constexpr auto kIconPath = ":/images/quelloc.ico";
constexpr auto kTickPath = ":/images/tick.bmp";
// In brand code order, matching the logo row.
constexpr std::array<const char*, 6> kLogoPaths{
    ":/images/visa.jpg", ":/images/mastercard.jpg", ":/images/discover.jpg",
    ":/images/amex.jpg", ":/images/diners.jpg",     ":/images/jcb.jpg",
};

// The layout's metrics were designed for Tahoma. Debian keeps a metric-compatible face outside
// the font path, in fonts-wine; where neither exists Qt quietly substitutes the sans face.
void registerTahomaOnce()
{
    static const bool registered = [] {
        const QString path = QStringLiteral(TARNWELL_TAHOMA_PATH);
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")) || !QFile::exists(path))
            return false;
        return QFontDatabase::addApplicationFont(path) >= 0;
    }();
    (void)registered;
}

QFont tahoma(double points, bool underline)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    font.setUnderline(underline);
    return font;
}

void place(QWidget* control, const QString& name, const TwipsRect& twips)
{
    control->setObjectName(name);
    control->setGeometry(twipsToPixels(twips));
}

QLineEdit* makeTextBox(QLineEdit* box, const QColor& background, bool underline)
{
    box->setAlignment(Qt::AlignCenter);
    box->setFont(tahoma(kTextBoxFontPoints, underline));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    box->setPalette(palette);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& caption, Qt::Alignment horizontal)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(tahoma(kLabelFontPoints, false));
    label->setAlignment(horizontal | Qt::AlignTop);
    // Captions are shown as written, never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makePicture(QWidget* parent, const char* path)
{
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(QLatin1String(path)));
    // Stretched to the control, width and height independently: the aspect is not kept.
    picture->setScaledContents(true);
    return picture;
}

} // namespace

Quelloc::~Quelloc() = default;

Quelloc::Quelloc(QWidget* parent)
    : QMainWindow(parent)
{
    registerTahomaOnce();
    setObjectName(QStringLiteral("Quelloc"));
    setWindowTitle(QStringLiteral("Tarnwell 1.0 - Freeware"));
    setWindowIcon(QIcon(QLatin1String(kIconPath)));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    // A menu-bar action with no menu of its own runs at once when chosen.
    Help = menuBar()->addAction(QStringLiteral("Help"));
    Help->setObjectName(QStringLiteral("Help"));
    connect(Help, &QAction::triggered, this, &Quelloc::onHelpClicked);

    // A plain widget with no layout: the controls keep their designed places whatever the
    // window's size, and nothing scrolls.
    auto* clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    setCentralWidget(clientArea);
    createControls(clientArea);
    m_clientArea = clientArea;

    // Mouse moves: the bare surface and the link label react; every other control takes the
    // moves over it and keeps them from reaching the surface, whether or not it tracks them.
    // The frames are transparent to the mouse and hidden controls are never hit, so moves over
    // either reach the surface.
    clientArea->setMouseTracking(true);
    clientArea->installEventFilter(this);
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setAttribute(Qt::WA_NoMousePropagation);
    LblLink->setMouseTracking(true);
    LblLink->installEventFilter(this);
    Check->installEventFilter(this);

    const QSize client(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    CCNum->setFocus();
}

void Quelloc::createControls(QWidget* clientArea)
{
    CreditCardNumber = makeLabel(clientArea, QStringLiteral("Credit Card Number"), Qt::AlignLeft);
    place(CreditCardNumber, QStringLiteral("CreditCardNumber"), kCreditCardNumberTwips);

    CCNum = new NumberBox(clientArea);
    makeTextBox(CCNum, kNumberBoxColor, false);
    place(CCNum, QStringLiteral("CCNum"), kCCNumTwips);

    Check = new QPushButton(QStringLiteral("Validate"), clientArea);
    Check->setFont(tahoma(kTextBoxFontPoints, false));
    // Neither default nor cancel button, so Enter and Escape reach the focused control.
    Check->setAutoDefault(false);
    Check->setDefault(false);
    place(Check, QStringLiteral("Check"), kCheckTwips);

    Label1 = makeLabel(clientArea, QStringLiteral("Credit Card Type"), Qt::AlignLeft);
    place(Label1, QStringLiteral("Label1"), kLabel1Twips);
    Label2 = makeLabel(clientArea, QStringLiteral("Check Digit"), Qt::AlignLeft);
    place(Label2, QStringLiteral("Label2"), kLabel2Twips);

    CType = makeTextBox(new QLineEdit(clientArea), kBrandBoxColor, false);
    CType->setReadOnly(true);
    place(CType, QStringLiteral("CType"), kCTypeTwips);
    Result = makeTextBox(new QLineEdit(clientArea), kResultBoxColor, true);
    Result->setReadOnly(true);
    place(Result, QStringLiteral("Result"), kResultTwips);

    // The frames are created after the logos so that each outline is drawn over its logo's
    // edge columns instead of being hidden beneath them.
    std::array<QLabel**, 6> logos{&Image1, &Image2, &Image3, &Image4, &Image5, &Image6};
    std::array<OutlineShape**, 6> shapes{&Shape1, &Shape2, &Shape3, &Shape4, &Shape5, &Shape6};
    for (std::size_t i = 0; i < logos.size(); ++i) {
        *logos[i] = makePicture(clientArea, kLogoPaths[i]);
        place(*logos[i], QStringLiteral("Image%1").arg(i + 1), kLogoTwips[i]);
    }
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        *shapes[i] = new OutlineShape(kShapeColor, kShapeBorderPixels, clientArea);
        place(*shapes[i], QStringLiteral("Shape%1").arg(i + 1), kShapeTwips[i]);
        (*shapes[i])->hide();
    }

    Image7 = makePicture(clientArea, kTickPath);
    place(Image7, QStringLiteral("Image7"), kImage7Twips);
    Image7->hide();
    Label3 = makeLabel(clientArea, QStringLiteral("Valid Credit Card Number"), Qt::AlignLeft);
    place(Label3, QStringLiteral("Label3"), kLabel3Twips);
    Label3->hide();

    LblLink = makeLabel(clientArea, QLatin1String(kLinkCaption), Qt::AlignHCenter);
    place(LblLink, QStringLiteral("LblLink"), kLblLinkTwips);

    connect(CCNum, &QLineEdit::textChanged, this, &Quelloc::onCCNumChanged);
    connect(CCNum, &NumberBox::clicked, this, &Quelloc::onCCNumClicked);
    connect(CCNum, &NumberBox::keyPress, this, &Quelloc::onCCNumKeyPress);
    connect(Check, &QPushButton::clicked, this, &Quelloc::onCheckClicked);

    // Only the number box, the button and the two result boxes take the focus, in this order.
    setTabOrder(CCNum, Check);
    setTabOrder(Check, Result);
    setTabOrder(Result, CType);
}

void Quelloc::showCentred()
{
    // Created first: the frame's size is asked for the platform window that will be shown.
    create();
    moveFrameToCentre(this, screen()->availableGeometry());
    showNormal();
}

void Quelloc::setLinkOpener(shell::Opener opener)
{
    m_openLink = opener;
}

frmSplashcc* Quelloc::splashWindow() const
{
    return m_frmSplashcc.get();
}

bool Quelloc::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_clientArea && event->type() == QEvent::MouseMove) {
        onQuellocMouseMove();
    } else if (watched == Check && event->type() == QEvent::KeyPress) {
        // A command button with the focus is chosen by Enter as by Space. Qt's own rule for this
        // comes with making the button default or auto-default, which changes its look.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Check->click();
            return true;
        }
    } else if (watched == LblLink) {
        switch (event->type()) {
        case QEvent::MouseMove:
            onLblLinkMouseMove();
            break;
        case QEvent::MouseButtonPress:
            m_linkPressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
            break;
        case QEvent::MouseButtonRelease: {
            // A click is a left press and release, both on the label.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = m_linkPressed && mouse->button() == Qt::LeftButton
                               && LblLink->rect().contains(mouse->position().toPoint());
            m_linkPressed = false;
            if (click)
                onLblLinkClicked();
            break;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

std::array<OutlineShape*, 6> Quelloc::shapes() const
{
    return {Shape1, Shape2, Shape3, Shape4, Shape5, Shape6};
}

void Quelloc::onCheckClicked()
{
    // The tests run on a copy without separators; the box keeps its text as typed.
    std::u16string number = CCNum->text().toStdU16String();
    validation::removeSeparators(number);

    Result->setText(QLatin1String(validation::ValidateMod10(number) == 0 ? kValid : kInvalid));

    const validation::CardTypeCode brand = validation::ValidateCCNumber(number);
    const bool known = brand >= 1 && brand <= 6;
    CType->setText(
        QLatin1String(known ? kBrandNames[static_cast<std::size_t>(brand - 1)] : kInvalid));
    const std::array<OutlineShape*, 6> frames = shapes();
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i]->setVisible(known && i == static_cast<std::size_t>(brand - 1));

    CCNum->setFocus();
    CCNum->setSelection(0, static_cast<int>(CCNum->text().size()));

    // The mark reads what is on screen: the verdict's text and whether any frame is shown.
    const bool anyFrameShown = std::any_of(
        frames.begin(), frames.end(), [](const OutlineShape* frame) { return !frame->isHidden(); });
    const bool validMark = Result->text() == QLatin1String(kValid) && anyFrameShown;
    Image7->setVisible(validMark);
    Label3->setVisible(validMark);
}

void Quelloc::onCCNumChanged()
{
    // With one character or none left, the last results no longer belong on screen; with more,
    // they stay until the next validation.
    if (CCNum->text().size() > 1)
        return;
    CType->setText(QString());
    Result->setText(QString());
    for (OutlineShape* frame : shapes())
        frame->hide();
    Image7->hide();
    Label3->hide();
}

void Quelloc::onCCNumClicked()
{
    if (CCNum->text().size() <= kClickClearsBeyondLength)
        return;
    // Emptying the box runs the change rule inside this write, so the frames and the valid mark
    // are hidden before the two boxes are written here.
    CCNum->setText(QString());
    CType->setText(QString());
    Result->setText(QString());
}

void Quelloc::onCCNumKeyPress(qint16& keyAscii)
{
    // The action runs before the carriage return reaches the box, which adds nothing for it.
    if (CCNum->text().isEmpty())
        return;
    if (keyAscii == kCarriageReturn)
        onCheckClicked();
}

void Quelloc::onLblLinkClicked()
{
    // Only the fixed address ever reaches the shell, and its outcome is not used.
    m_openLink(static_cast<std::uintptr_t>(winId()), kLinkOperation, kLinkAddress);
}

void Quelloc::onLblLinkMouseMove()
{
    setLinkLook(true, kLinkHoverColor);
}

void Quelloc::onQuellocMouseMove()
{
    // A fixed black, not the desktop's label colour: once plain, the label stays black.
    setLinkLook(false, kLinkPlainColor);
}

void Quelloc::setLinkLook(bool underline, const QColor& color)
{
    // Each move writes the whole look, whatever the label showed before.
    QFont font = LblLink->font();
    font.setUnderline(underline);
    LblLink->setFont(font);
    QPalette palette = LblLink->palette();
    palette.setColor(QPalette::WindowText, color);
    LblLink->setPalette(palette);
}

void Quelloc::onHelpClicked()
{
    if (!m_frmSplashcc)
        m_frmSplashcc = std::make_unique<frmSplashcc>();
    m_frmSplashcc->show();
}
