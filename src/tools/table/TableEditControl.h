#pragma once

#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/table/CRange.h"

class QPainter;
class TableObject;

// One of the two bars the table edit tool shows beside a table: segments
// labelled with the column or row tags, dividers between them, a knob
// that opens the column or row menu and an add button at the end. All
// rectangles are in the table object's coordinates; sizes given in pixels
// follow the zoom, so the bars keep their size on the screen.
class TableEditControl
{
public:
    enum Part : int
    {
        PartNone = 0,
        PartDivider = 1,
        PartSegment = 2,
        PartKnob = 3,
        PartAdd = 4
    };
    static constexpr int kGap = 2;
    static constexpr int kHalfReach = 4;
    static constexpr int kBarHeight = 16;
    static constexpr int kKnob = 12;

    explicit TableEditControl(TableObject* object);
    virtual ~TableEditControl();

    // Paper units per screen pixel, and the visible part of the window in
    // the object's coordinates (empty when unknown).
    void SetScale(int unitsPerPixel) { m_nPixel = unitsPerPixel > 0 ? unitsPerPixel : 1; }
    void SetVisibleRect(const CRect& visible) { m_visible = visible; }
    int Pixels(int count) const { return count * m_nPixel; }

    virtual CRect GetBarRect() const = 0;
    virtual CRect GetCellRect(int index) const = 0;
    virtual CRect GetKnobRect(int index) const = 0;
    virtual int HitCell(const CPoint& point) const = 0;
    virtual int HitKnob(const CPoint& point) const = 0;
    virtual int IndexAt(int coordinate) const = 0;
    virtual int HitDivider(const CPoint& point) const = 0;
    virtual CRect GetCornerRect() const = 0;
    bool HitCorner(const CPoint& point) const { return GetCornerRect().PtInRect(point); }
    virtual CString GetTag(int index) const = 0;
    // Segments along the bar.
    virtual int GetCount() const = 0;
    // Whether the selected range takes this segment whole.
    virtual bool IsSelected(const Table::CRange& range, int index) const = 0;

    // Draws the bar on the painter, whose transform maps the object's
    // coordinates to the window.
    void Draw(QPainter& painter, const Table::CRange& selected, bool showTags);

    void SetHot(int part, int index);
    int GetHotPart() const { return m_nHotPart; }
    int GetHotIndex() const { return m_nHotIndex; }
    bool NeedsRedraw() const;
    TableObject* GetTableObject() const { return m_pObject; }

protected:
    CRect GetTableBox() const;

    TableObject* m_pObject;
    int m_nPixel = 750;
    CRect m_visible;

private:
    CRect m_barRect;
    int m_nHotIndex = -1;
    int m_nHotPart = PartNone;
    bool m_bChanged = false;
};
