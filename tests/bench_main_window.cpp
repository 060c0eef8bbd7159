// Measures pasting into the number box and validating, painting included: a text that fills the
// box, and a megabyte that the box cuts to its maximum length.
// Not a test: run it by hand, e.g. QT_QPA_PLATFORM=offscreen build/tests/bench_main_window.
#include "main_window/main_window.h"
#include "main_window/number_box.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

class BenchMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void pasteAndValidate_data();
    void pasteAndValidate();
};

void BenchMainWindow::pasteAndValidate_data()
{
    QTest::addColumn<int>("characters");
    QTest::newRow("the box's maximum") << NumberBox::kMaxLength;
    QTest::newRow("a megabyte, cut to the maximum") << 1024 * 1024;
}

void BenchMainWindow::pasteAndValidate()
{
    QFETCH(int, characters);
    Quelloc window;
    window.showCentred();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* box = window.findChild<NumberBox*>(QStringLiteral("CCNum"));
    auto* check = window.findChild<QPushButton*>(QStringLiteral("Check"));
    box->setBeep([] {});

    const QString group = QStringLiteral("4111 1111 1111 1111 ");
    const QString pasted = group.repeated(characters / group.size() + 1).left(characters);
    QGuiApplication::clipboard()->setText(pasted);

    QBENCHMARK
    {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::mouseClick(check, Qt::LeftButton);
        window.repaint();
    }
    QVERIFY(box->text() == pasted.left(NumberBox::kMaxLength));
    QCOMPARE(box->selectedText().size(), box->text().size());
}

QTEST_MAIN(BenchMainWindow)
#include "bench_main_window.moc"
