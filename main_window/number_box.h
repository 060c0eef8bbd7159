// The card number box: a single-line text box whose click and typed characters the window sees
// as events of their own.
#pragma once

#include <QLineEdit>

class NumberBox : public QLineEdit
{
    Q_OBJECT

public:
    // An empty box with no limit on its length.
    explicit NumberBox(QWidget* parent);
};
