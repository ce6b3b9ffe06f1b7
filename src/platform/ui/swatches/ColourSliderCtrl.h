#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

#include "platform/mfc/Types.h"

namespace VorelUiGdi {

// A thin horizontal slider whose groove shows a ramp of two or three
// colours (the colours a component runs through), with a pointer under
// the ramp at the position. Dragging, clicking and the arrow, page, Home
// and End keys move it; each move by the user tells changed(), the
// slider notification of code kNotifyChanged. Setting the position from
// the program tells nothing.
class ColourSliderCtrl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNotifyChanged = 33869;
    // The window name the panels give their sliders.
    static constexpr const char* kWindowName = "Slider Control";

    explicit ColourSliderCtrl(QWidget* parent = nullptr);
    ~ColourSliderCtrl() override;

    // Creates the slider at the rectangle of the parent with the id.
    bool Create(QWidget* parent, const QRect& place, UINT id);
    UINT GetControlId() const { return m_nId; }

    void SetRange(int minimum, int maximum);
    int GetRangeMin() const { return m_nMinimum; }
    int GetRangeMax() const { return m_nMaximum; }
    // Kept within the range.
    void SetPos(int position);
    int GetPos() const { return m_nPosition; }

    // The ramp runs evenly from the first colour through the second to the
    // third (when given).
    void SetColours(const QColor& from, const QColor& to);
    void SetColours(const QColor& from, const QColor& middle, const QColor& to);
    // Colour words (red in the low byte).
    void SetColours(COLORREF from, COLORREF to);
    void SetColours(COLORREF from, COLORREF middle, COLORREF to);
    const std::vector<QColor>& GetColours() const { return m_colours; }

    // The groove's inner rectangle: the ramp itself.
    QRect GetRampRect() const;
    // The position the x coordinate of the ramp stands for.
    int PositionAt(int x) const;

    QSize sizeHint() const override;

signals:
    void changed();

protected:
    // The ramp, into the rectangle; overridden by sliders with their own.
    virtual void DrawRamp(QPainter& painter, const QRect& ramp) const;

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Moves on the user's behalf, telling changed() when it moved.
    void MoveTo(int position);
    int ThumbX() const;

    UINT m_nId = 0;
    int m_nMinimum = 0;
    int m_nMaximum = 255;
    int m_nPosition = 0;
    bool m_bDragging = false;
    std::vector<QColor> m_colours;
};

} // namespace VorelUiGdi
