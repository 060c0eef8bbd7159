// The least a window with Quelloc's menu must do: a main window with a one-item menu bar above a
// bare 461 x 300 client area. Measured beside Quelloc by tools/startup_benchmark.sh; unlike the
// bare window, it shows text, so it pays for the fonts and the widget style too.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Qt window with a menu bar"));
    window.menuBar()->addAction(QStringLiteral("Help"));
    window.setCentralWidget(new QWidget);
    window.resize(461, 300 + window.menuBar()->sizeHint().height());
    window.show();
    return app.exec();
}
