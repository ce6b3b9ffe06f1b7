#pragma once

#include "platform/mfc/Types.h"
#include "platform/ui/VUIHotButton.h"

// An owner-drawn button that shows a colour, or no colour (a crossed
// swatch), on its face; flat buttons show a face only while the pointer is
// over them or they are held. A click only emits clicked(): the owner opens
// its colour picker.
class VUIColourButton : public VUIHotButton
{
    Q_OBJECT

public:
    explicit VUIColourButton(QWidget* parent = nullptr);

    // Replaces the parent's child named by the control id with this button
    // at the same place; false when there is none.
    bool CreateFromStatic(UINT id, QWidget* parent);

    // A colour word (red in the low byte).
    void SetColour(COLORREF colour);
    void SetColourNone();
    bool IsColourNone() const { return m_bNone; }
    COLORREF GetColour() const { return m_colour; }
    void SetFlat(bool flat);
    bool IsFlat() const { return m_bFlat; }

    // Where the swatch is drawn.
    QRect GetSwatchRect() const;
    QSize sizeHint() const override;

protected:
    void Draw(QPainter& painter) override;

private:
    COLORREF m_colour = 0;
    bool m_bNone = true;
    bool m_bFlat = false;
};
