#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace VorelUiGdi {

class CGridCtrl;

// One cell of a picture grid. The grid owns its cells, lays them out and
// tells each whether it is drawn selected or hot; the cell draws itself and
// answers what the grid asks of it.
class CGridCell
{
public:
    // tracksHot: the cell is drawn hot while the pointer is over it.
    explicit CGridCell(CGridCtrl* owner = nullptr, bool canDrag = true, bool tracksHot = false);
    virtual ~CGridCell();
    CGridCell(const CGridCell&) = delete;
    CGridCell& operator=(const CGridCell&) = delete;

    virtual bool CanDrag() const { return m_bCanDrag; }
    // Used by the grid's search; any two base cells are equal.
    virtual bool IsEqual(const CGridCell& other) const;
    // Used by the grid's sort.
    virtual bool IsLess(const CGridCell& other) const;
    // The tooltip, and in list mode the text beside the cell.
    virtual QString GetToolTip() const { return QString(); }
    // Whether the point hits an active area drawn in the cell.
    virtual bool IsHotClick(const QRect& cellRect, const QPoint& point) const;
    // Draws the cell into its rectangle; the base draws a red outline.
    virtual void Draw(QPainter& painter, const QRect& cellRect, bool selected);

    // The 16-pixel square 5 pixels in from the cell's bottom-right corner
    // where cells draw their small arrow button.
    static QRect GetHotArrowRect(const QRect& cellRect);
    // Draws that button: a raised square with an arrow pointing down.
    static void DrawHotArrow(QPainter& painter, const QRect& cellRect, bool pressed = false);

    CGridCtrl* GetOwner() const { return m_pOwner; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }
    // Answers whether the cell tracks hovering at all.
    bool SetHot(bool hot);
    bool IsDrawnHot() const { return m_bHot && m_bTracksHot; }
    bool TracksHot() const { return m_bTracksHot; }

private:
    CGridCtrl* m_pOwner;
    bool m_bCanDrag;
    bool m_bSelected = false;
    bool m_bHot = false;
    bool m_bTracksHot;
};

} // namespace VorelUiGdi
