// Paints a highlight frame's outline.
#include "main_window/outline_shape.h"

#include <QPainter>

OutlineShape::OutlineShape(const QColor& borderColor, int borderPixels, QWidget* parent)
    : QWidget(parent)
    , m_borderColor(borderColor)
    , m_borderPixels(borderPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void OutlineShape::paintEvent(QPaintEvent* /*event*/)
{
    // Four filled strips rather than a wide pen: a pen is centred on its path, which would put
    // half the line outside the widget, and the line must lie wholly inside it.
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int b = m_borderPixels;
    painter.fillRect(0, 0, w, b, m_borderColor);
    painter.fillRect(0, h - b, w, b, m_borderColor);
    painter.fillRect(0, b, b, h - 2 * b, m_borderColor);
    painter.fillRect(w - b, b, b, h - 2 * b, m_borderColor);
}
