#pragma once

#include <algorithm>

#include "app/ITableTool.h"
#include "tools/PlacementTool.h"

class Spread;
class TableObject;

// Creates a table: the user clicks or drags out a rectangle, the
// create-table dialog asks for rows, columns and a format, and the new
// table is inserted, selected and formatted as one undo step.
class TableTool : public PlacementTool, public ITableTool
{
    DECLARE_DYNCREATE(TableTool)

public:
    // What a click and Insert Table place.
    static constexpr int kDefaultWidth = 270000;
    static constexpr int kDefaultHeight = 110000;

    virtual bool IsHtmlTable() { return false; }
    // The dialog, then the table; nothing on Cancel.
    virtual void CreateTableInRect(Spread* spread, const CRect& rect);
    virtual TableObject* CreateTable(Spread* spread, const CRect& rect, int rows, int columns);
    void InsertTableAtCentre() override;

    // What the dialog proposes for a rectangle.
    static int ProposedColumns(const CRect& rect) { return std::max(1, int(rect.Width() / 90000)); }
    static int ProposedRows(const CRect& rect) { return std::max(1, int(rect.Height() / 22000)); }

    bool KeepsTemporaryOverride() override { return true; }
    void OnDragEnd(UINT flags) override;
    bool GetCursor(QCursor& cursor) override;
    bool GetStatusText(CString& text) override;
};
