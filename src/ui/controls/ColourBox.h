#pragma once

#include <QWidget>

#include "platform/mfc/Types.h"

// Two colours one above the other: the top half in one, the bottom half
// (which takes the odd row) in the other, without a border.
class ColourBox : public QWidget
{
    Q_OBJECT

public:
    explicit ColourBox(QWidget* parent = nullptr);
    ~ColourBox() override;

    // Colour words, red in the low byte; the box is redrawn at once.
    void SetColours(COLORREF top, COLORREF bottom);
    COLORREF GetTopColour() const { return m_top; }
    COLORREF GetBottomColour() const { return m_bottom; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    COLORREF m_top = 0;
    COLORREF m_bottom = 0;
};
