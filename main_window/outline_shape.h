// A highlight frame: a solid rectangular outline that leaves its inside unpainted.
#pragma once

#include <QColor>
#include <QWidget>

class OutlineShape : public QWidget
{
    Q_OBJECT

public:
    // An outline `borderPixels` wide, drawn inside the widget's rectangle in `borderColor`.
    // It takes no mouse events: whatever lies beneath gets them, as if the outline were not there.
    OutlineShape(const QColor& borderColor, int borderPixels, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_borderColor;
    int m_borderPixels;
};
