#pragma once

#include <QWidget>

#include "platform/mfc/Types.h"

class BaseColourTransferStore;

// A small swatch of one colour in a designer: a drag starts on it, and
// the designer learns when it is set.
class ColourPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDragKind = 3;

    explicit ColourPanel(BaseColourTransferStore* store, QWidget* parent = nullptr);

    virtual DWORD GetColour() const { return m_dwColour; }
    // Tells the designer first, then takes the colour; the owner repaints.
    virtual void SetColour(DWORD rgb);
    // Takes the colour without telling anyone.
    void SetColourValue(DWORD rgb) { m_dwColour = rgb; }

protected:
    virtual void DrawColour(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    DWORD m_dwColour = 0;
    BaseColourTransferStore* m_pStore;
};
