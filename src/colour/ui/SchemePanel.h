#pragma once

#include <QWidget>

#include "colour/schemes/ColourSpread.h"
#include "platform/mfc/Types.h"

class BaseColourTransferStore;

// The colour spread as a grid of tints: a row per spread colour, five
// columns from darkened to lightened by the contrast. A drag source only.
class SchemePanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDragKind = 1;
    static constexpr int kColumns = 5;

    explicit SchemePanel(BaseColourTransferStore* store, QWidget* parent = nullptr);

    void SetColours(const SpreadColourList& colours) { m_colours = colours; }
    const SpreadColourList& GetColours() const { return m_colours; }
    void SetContrast(int contrast) { m_nContrast = contrast; }
    int GetContrast() const { return m_nContrast; }

    // The tint under the client point (0 when there is no spread).
    virtual DWORD GetColourAt(int x, int y) const;
    // The tint of column e of a spread colour.
    DWORD GetTintOf(DWORD colour, int column) const;

protected:
    virtual void Draw(QPainter& painter);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_nContrast = 50;
    SpreadColourList m_colours;
    BaseColourTransferStore* m_pStore;
};
