// The main window.
#pragma once

#include <QMainWindow>

class Quelloc : public QMainWindow
{
    Q_OBJECT

public:
    explicit Quelloc(QWidget* parent = nullptr);
};
