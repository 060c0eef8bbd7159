// Drives the real main window: its frame, its controls and pictures.
#include "main_window/bgr_color.h"
#include "main_window/main_window.h"

#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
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

private:
    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = m_window->findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    std::unique_ptr<Quelloc> m_window;
};

void TestMainWindow::init()
{
    m_window = std::make_unique<Quelloc>();
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestMainWindow::cleanup()
{
    m_window.reset();
}

void TestMainWindow::colorFromBgrReadsRedInTheLowByte_data()
{
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("color");
    QTest::newRow("yellow") << 0x0000FFFFu << QColor(255, 255, 0);
    QTest::newRow("light blue, not pink") << 0x00FFC0C0u << QColor(192, 192, 255);
    QTest::newRow("light grey") << 0x00E0E0E0u << QColor(224, 224, 224);
    QTest::newRow("pure blue") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("top byte ignored") << 0x800000FFu << QColor(255, 0, 0);
}

void TestMainWindow::colorFromBgrReadsRedInTheLowByte()
{
    QFETCH(uint, bgr);
    QFETCH(QColor, color);
    QCOMPARE(colorFromBgr(bgr), color);
}

void TestMainWindow::frameAndMenu()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Tarnwell 1.0 - Freeware"));
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    QVERIFY2(iconSizes.contains(QSize(16, 16)) && iconSizes.contains(QSize(32, 32)),
             "the window icon needs its 16 x 16 and 32 x 32 images");

    const Qt::WindowFlags flags = m_window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(m_window->windowState(), Qt::WindowNoState);
    QVERIFY2(m_window->minimumSize().width() < 461 && m_window->maximumSize().width() > 461,
             "the border must be sizable");

    // The client area is what lies below the menu bar.
    QCOMPARE(m_window->centralWidget()->size(), QSize(461, 300));
    QCOMPARE(m_window->centralWidget()->y(), m_window->menuBar()->height());

    const QPoint screenCentre = m_window->screen()->availableGeometry().center();
    const QPoint windowCentre = m_window->frameGeometry().center();
    QVERIFY2(qAbs(screenCentre.x() - windowCentre.x()) <= 1
                 && qAbs(screenCentre.y() - windowCentre.y()) <= 1,
             "window not centred");

    const QList<QAction*> items = m_window->menuBar()->actions();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->objectName(), QStringLiteral("Help"));
    QCOMPARE(items.first()->text(), QStringLiteral("Help"));
    QVERIFY(items.first()->isEnabled() && items.first()->isVisible());
    QVERIFY(!items.first()->isCheckable());
    QVERIFY(items.first()->shortcut().isEmpty());
    QCOMPARE(items.first()->menu(), nullptr);
}

void TestMainWindow::controlsSitWhereDesigned_data()
{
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
    const int lefts[] = {24, 96, 168, 240, 312, 384};
    for (int i = 0; i < 6; ++i) {
        const QString logo = QStringLiteral("Image%1").arg(i + 1);
        const QString shape = QStringLiteral("Shape%1").arg(i + 1);
        QTest::newRow(qPrintable(logo)) << logo << QRect(lefts[i], 192, 62, 46) << true;
        QTest::newRow(qPrintable(shape)) << shape << QRect(lefts[i], 184, 62, 63) << false;
    }
}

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

void TestMainWindow::captionsAndFonts_data()
{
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
    QTest::newRow("LblLink, one trailing blank")
        << "LblLink" << "www.tarnwell.example " << 9.75 << false << centred;
}

void TestMainWindow::captionsAndFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, underline);
    QFETCH(int, alignment);
    QWidget* widget = control(qPrintable(name));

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
    // The face really drawn: Tahoma itself wherever the system or fonts-wine provides one.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf")))
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
}

void TestMainWindow::textBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("CCNum white, editable") << "CCNum" << QColor(255, 255, 255) << false;
    QTest::newRow("CType light grey, read-only") << "CType" << QColor(224, 224, 224) << true;
    QTest::newRow("Result yellow, read-only") << "Result" << QColor(255, 255, 0) << true;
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
    QCOMPARE(box->text(), readOnly ? QString() : QStringLiteral("42"));
}

void TestMainWindow::picturesLoadStretched_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("storedSize");
    QTest::newRow("Image1 Visa") << "Image1" << QSize(117, 73);
    QTest::newRow("Image2 MasterCard") << "Image2" << QSize(121, 76);
    QTest::newRow("Image3 Discover") << "Image3" << QSize(115, 75);
    QTest::newRow("Image4 American Express") << "Image4" << QSize(116, 75);
    QTest::newRow("Image5 Diners Club") << "Image5" << QSize(170, 166);
    QTest::newRow("Image6 JCB") << "Image6" << QSize(110, 110);
    QTest::newRow("Image7 tick") << "Image7" << QSize(47, 48);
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
    for (const QPoint& point : {outline.topLeft(), outline.topLeft() + QPoint(3, 3),
                                outline.bottomRight(), outline.bottomRight() - QPoint(3, 3),
                                QPoint(outline.left(), outline.center().y()),
                                QPoint(outline.right() - 3, outline.center().y())})
        QCOMPARE(with.pixelColor(point), lightBlue);
    // Inside the line the logo shows through untouched.
    for (const QPoint& point : {outline.topLeft() + QPoint(4, 4), outline.center(),
                                outline.bottomRight() - QPoint(4, 4)})
        QCOMPARE(with.pixelColor(point), without.pixelColor(point));
    QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
}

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
    QVERIFY(!button->isDefault() && !button->autoDefault());
}

void TestMainWindow::resizingMovesNothing()
{
    QWidget* clientArea = m_window->centralWidget();
    const QList<QWidget*> controls = clientArea->findChildren<QWidget*>();
    QCOMPARE(controls.size(), 22);
    QList<QRect> designed;
    for (QWidget* widget : controls)
        designed << widget->geometry();

    for (const QSize& size : {QSize(900, 700), QSize(150, 90)}) {
        m_window->resize(size);
        QCOMPARE(m_window->size(), size);
        for (int i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), designed[i]);
        QCOMPARE(clientArea->pos(), QPoint(0, m_window->menuBar()->height()));
    }
    QVERIFY(m_window->findChildren<QScrollBar*>().isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
