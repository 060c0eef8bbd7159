// Measures pasting a megabyte of text into the number box and validating it, painting included.
// Not a test: run it by hand, e.g. QT_QPA_PLATFORM=offscreen build/tests/bench_main_window.
#include "main_window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class BenchMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void pasteMegabyteAndValidate();
};

void BenchMainWindow::pasteMegabyteAndValidate()
{
    Quelloc window;
    window.showCentred();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("CCNum"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("Check"));

    const QString group = QStringLiteral("4111 1111 1111 1111 ");
    const QString megabyte = group.repeated(1024 * 1024 / group.size());
    QGuiApplication::clipboard()->setText(megabyte);

    QBENCHMARK
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(check, Qt::LeftButton);
        window.repaint();
    }
    QCOMPARE(box->text().size(), megabyte.size());
    QCOMPARE(box->selectedText().size(), megabyte.size());
}

QTEST_MAIN(BenchMainWindow)
#include "bench_main_window.moc"
