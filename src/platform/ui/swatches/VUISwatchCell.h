#pragma once

#include <QString>

class QImage;
class QPainter;
class QPoint;
class QRect;

class VUISwatchWnd;

// One swatch of a swatch window. The window owns its cells, places them by
// position and records which is selected, pressed and hot; the cell paints
// itself and answers for its tooltip and status hint.
class VUISwatchCell
{
public:
    // What a cell is painted for.
    struct tagPaintInfo
    {
        // 0 in the window, 1 into a drag picture.
        int nTarget = 0;
        // The mouse buttons held (1 left, 2 middle, 4 right).
        int nButtons = 0;
        // kPaintNoHot and further flags.
        int nFlags = 0;
    };
    // The hot look is left out (a drag picture shows the cell plainly).
    static constexpr int kPaintNoHot = 2;

    VUISwatchCell();
    virtual ~VUISwatchCell();
    VUISwatchCell(const VUISwatchCell&) = delete;
    VUISwatchCell& operator=(const VUISwatchCell&) = delete;

    virtual void Paint(QPainter& painter, const QRect& rect, const tagPaintInfo& info);
    // False when the cell has no text.
    virtual bool ToolTip(QString& text) const;
    virtual bool StatusHint(QString& text) const;
    // A context menu asked for over the cell: the window's by default.
    virtual void OnContextMenu(const QPoint& client, const QPoint& screen);
    virtual void OnRButtonUp(const QPoint& client);
    virtual bool operator==(const VUISwatchCell& other) const;
    // Tells the owner of the window's message about this cell.
    virtual long SendCmd(int code);
    // Marks in the mask (white) what of the drag picture is not shown.
    virtual void EditDragMask(QImage& mask, const QRect& rect);

    VUISwatchWnd* GetParent() const { return m_pParent; }
    void SetParent(VUISwatchWnd* parent) { m_pParent = parent; }
    // The states the window records, in their order of precedence.
    bool IsSelectedState() const;
    bool IsPressedState() const;
    bool IsHotState() const;

private:
    VUISwatchWnd* m_pParent = nullptr;
};
