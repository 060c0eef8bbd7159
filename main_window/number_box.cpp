// The card number box's events.
#include "main_window/number_box.h"

#include <limits>

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
{
    // QLineEdit stops at 32767 characters by default; the box takes any text, however long.
    setMaxLength(std::numeric_limits<int>::max());
}
