// The smallest Qt Widgets window program, measured beside Quelloc by tools/startup_benchmark.sh.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.resize(461, 300);
    window.show();
    return app.exec();
}
