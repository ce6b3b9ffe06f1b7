#pragma once

#include <QRect>

class QPainter;
class VUIListBox;

// One row of an owner-drawn list box: it draws itself and says how high it
// is. The list owns its cells.
class VUIListBoxCell
{
public:
    // What a cell draws with.
    struct PaintInfo
    {
        QPainter& painter;
        QRect rect;
        bool hot = false;
    };

    VUIListBoxCell() = default;
    virtual ~VUIListBoxCell() = default;
    VUIListBoxCell(const VUIListBoxCell&) = delete;
    VUIListBoxCell& operator=(const VUIListBoxCell&) = delete;

    virtual void Draw(const PaintInfo& info) = 0;
    virtual int GetHeight() const = 0;

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }
    VUIListBox* GetList() const { return m_pList; }
    void SetList(VUIListBox* list) { m_pList = list; }

private:
    bool m_bSelected = false;
    VUIListBox* m_pList = nullptr;
};
