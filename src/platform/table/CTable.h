#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/kernel/CPtr.h"
#include "platform/kernel/CRefCount.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/story/layout/CLayout.h"
#include "platform/table/CColPos.h"
#include "platform/table/CRange.h"
#include "platform/table/CValue.h"
#include "platform/table/TableAttributes.h"

class IClassProperty;

namespace Story {
class CChangeStoryEvent;
class CColumn;
class CRoot;
class CStory;
} // namespace Story

namespace VorelGDI {
class CFill;
class CLineStyle;
} // namespace VorelGDI

namespace Table {

class CCell;
class CFactory;
class CSelection;
class CTableFrame;
class TableFormat;

// What Clear takes away from cells.
namespace PasteCell {
enum Type : int
{
    Text = 1,
    Format = 2,
    All = 3
};
}

// A grid of cells between column and row boundary lines. There are
// (columns + 1) by (rows + 1) cell places: the closing row and column
// carry the table's bottom and right borders. Merged cells are cells whose
// sides are "broken" into their neighbours; the first (top left) cell of a
// merged area shows the text over the whole area.
class CTable : public Kernel::CRefCount
{
public:
    using Cells = std::vector<Kernel::CPtr<CCell>>;

    CTable();
    ~CTable() override;
    CTable(const CTable&) = delete;
    CTable& operator=(const CTable&) = delete;

    // Schema 0 (docs/formats.md). Reading checks every count against what
    // the archive holds and the merges against the grid before the table
    // changes; a bad archive throws CArchiveException and leaves it as it was.
    void Serialize(CArchive& ar);
    // The property tree form: "Name", "Unit", "ColumnLines" and "RowLines"
    // (numbers separated by commas), then a "Cell" child for every place.
    // Reading is checked as the archive is; false leaves the table as it was.
    bool GetProperties(IClassProperty* node);
    bool SetProperties(IClassProperty* node);
    // Limits of a table read from a file.
    static constexpr int kMaxLines = 10000;
    static constexpr long long kMaxPlaces = 1000000;
    static constexpr int kMaxPosition = 1000000000;

    // Null: the default factory.
    void SetFactory(CFactory* factory);
    CFactory& GetFactory() const;
    virtual void SetRoot(Story::CRoot* root);
    Story::CRoot* GetRoot() const { return m_pRoot; }
    void SetFrame(CTableFrame* frame) { m_pFrame = frame; }
    CTableFrame* GetFrame() const { return m_pFrame; }
    // Document units per inch of the positions.
    void SetUnit(int unitsPerInch) { m_stored.m_nUnit = unitsPerInch; }
    int GetUnit() const { return m_stored.m_nUnit; }
    void SetName(const CString& name) { m_stored.m_strName = name; }
    const CString& GetName() const { return m_stored.m_strName; }

    // A new grid of equal columns and rows; what was there is dropped.
    void Create(int columns, int rows, int columnWidth, int rowHeight);
    int GetColumnCount() const { return m_stored.m_posX.GetCount() - 1; }
    int GetRowCount() const { return m_stored.m_posY.GetCount() - 1; }
    CRange GetCellRange() const { return CRange(0, 0, GetColumnCount(), GetRowCount()); }
    bool IsEmpty() const { return GetColumnCount() == 0 || GetRowCount() == 0; }
    bool IsRowEmpty(int row) const;

    // Any place up to and including the closing row and column; null outside.
    CCell* GetCell(int x, int y) const;
    CCell* GetCell(const Story::CColumn* column) const;
    CCell* GetCell(const Story::CStory* story) const;
    // The first cell of the merged area holding the place.
    CCell* GetCellNotBroken(int x, int y) const;
    // Every place, row by row, closing places included.
    Cells::const_iterator cell_begin() const { return m_cells.begin(); }
    Cells::const_iterator cell_end() const { return m_cells.end(); }

    const CColPos& GetColPosX() const { return m_stored.m_posX; }
    const CColPos& GetColPosY() const { return m_stored.m_posY; }
    CPoint GetPos(int x, int y) const { return CPoint(m_stored.m_posX.Get(x), m_stored.m_posY.Get(y)); }
    CRect GetBBox() const;
    CRect GetRangeBB(const CRange& range) const;
    // A line moves with every line after it.
    virtual void SetPosX(int line, int position);
    virtual void SetPosY(int line, int position);
    virtual void SetColWidth(int column, int width);
    virtual int GetColWidth(int column) const { return m_stored.m_posX.GetWidth(column); }
    virtual void SetRowHeight(int row, int height);
    virtual int GetRowHeight(int row) const { return m_stored.m_posY.GetWidth(row); }
    // Spreads the first `columns` columns (rows) over the size, keeping
    // their proportions; equal parts when they had no size.
    void SetLimX(int columns, int width);
    void SetLimY(int rows, int height);
    // Widens columns (rows) [from, to) that are narrower than their cells
    // need; answers by how much the table grew.
    int AllowForGrowthX(int from, int to);
    int AllowForGrowthY(int from, int to);
    int GetMinRowHeight(int row) const;
    int GetMinColWidth(int column) const;

    // Rows and columns inserted before `position` take the size and format
    // of their neighbour; inside a merged area they join it. False, with
    // nothing changed, for a position or count outside the grid.
    bool InsX(int count, int position);
    bool InsY(int count, int position);
    bool DelX(int count, int position);
    bool DelY(int count, int position);

    // Merges the block into one cell, or splits every merge it touches.
    // A merge is refused (false, nothing changed) when the block leaves the
    // grid or cuts a merged area.
    bool SetRangeBreaks(const CRange& range, bool merge);
    // Splits every merged area that meets the block.
    void EnsureNotBroken(const CRange& range);
    // The last column (side 3), last row (2), first column (0) or first row
    // (1) of the merged area from the place towards the side; true when the
    // cell is merged towards that side.
    virtual bool GetBreakEnd(int& end, int x, int y, int side) const;
    bool ContainsBrokenCell(const CRange& range) const;
    // The block grown until it cuts no merged area.
    CRange GrowToBroken(const CRange& range) const;
    // Whether the block spans every column (rows) of the table.
    bool IsRangeLimX(const CRange& range) const;
    bool IsRangeLimY(const CRange& range) const;

    // The cell (first of its merge) under the point, in table units. Strict:
    // null outside the table; otherwise the nearest cell.
    CCell* HitTestCell(const CPoint& point, bool strict) const;
    // The column (row) under the coordinate: -1 before the table, the count
    // after it.
    int LogToCellX(int x) const;
    int LogToCellY(int y) const;
    // The nearest boundary line.
    int LogToCellXNearest(int x) const;
    int LogToCellYNearest(int y) const;

    // Tags: columns "A".."Z", "AA"...; rows from "1"; cells "B3"; ranges
    // "A1:C4".
    static CString GetColumnTag(int x);
    static CString GetRowTag(int y);
    static CString GetTag(int x, int y);
    static CString GetTag(const CRange& range);
    // The cell a tag names; false for no cell tag.
    static bool ParseTag(const CString& tag, CPoint& cell);

    // Null fills stand for none. With wholeMerges the block first grows to
    // the merged areas it meets.
    virtual void SetFill(const CRange& range, const VorelGDI::CFill* fill, const VorelGDI::CFill* transparency,
                         bool wholeMerges);
    // Sets the borders of the kinds in `apply` (BorderApply bits) to one
    // line.
    virtual void SetBorder(const CRange& range, int apply, const VorelGDI::CFill* fill,
                           const VorelGDI::CLineStyle* style);
    // One fill and style for each of the six positions: left, top, right,
    // bottom, inner vertical, inner horizontal.
    void SetBorder(const CRange& range, int apply, const VorelGDI::CFill* const fills[6],
                   const VorelGDI::CLineStyle* const styles[6]);

    // Lays out every cell's text (no selection) or the selection's cells,
    // then grows the rows unless refreshes are suppressed.
    void Recompose(const CSelection* selection);
    void Uncompose();
    void SetComposeTarget(Story::ComposeTarget::Type target, int precision = 750);
    // While suppressed, cells compose but rows do not grow; lifting it with
    // `refresh` grows them then.
    void SetSuppressRefresh(bool suppress, bool refresh);
    bool IsSuppressRefresh() const { return m_bSuppressRefresh; }
    // Cell stories are temporary ones of the root (not kept with it).
    void SetTempStories(bool temporary);

    // A story of a cell changed: the cell is composed again at the end of
    // the command, and formulas reading it are evaluated again then; a text
    // typed as "=..." becomes the cell's formula.
    void OnChangeStory(const Story::CChangeStoryEvent& event);
    bool HasChanged() const { return m_bChanged; }
    void NotifyCommandEnd();

    // Evaluates again the formulas whose inputs changed since the last
    // time, and only those; formulas that read themselves, directly or
    // through others, give "#CIRC!".
    void RefreshChangedCells();
    // What a formula reading the place gets: nothing, a number, a text, the
    // formula's value; "#REF!" outside the grid.
    CValue GetCellValue(int x, int y) const;
    // What a formula reading a cell of this text gets: a number, a string
    // or empty.
    static CValue ValueOfText(const CString& text);
    // Formulas the last refresh evaluated.
    int GetLastEvaluationCount() const { return m_nEvaluations; }

    // Puts rows (columns) that a delete took out back at `position`: the
    // same cell objects, one line of places each, with their sizes.
    bool Reinsert(bool columns, int position, const std::vector<Cells>& lines, const std::vector<int>& sizes);
    // Every place's merges and every cell's formula, to put back after a
    // change of the grid is undone.
    void SaveState(std::vector<unsigned char>& breaks, std::vector<CString>& formulas) const;
    void RestoreState(const std::vector<unsigned char>& breaks, const std::vector<CString>& formulas);

    // Becomes a copy of the other table: grid, cells with copies of their
    // stories, name, unit, format and settings. The root, frame and factory
    // stay this table's.
    void CopyFrom(const CTable& other);

    // The auto-format the table was given, or null.
    const TableFormat* GetTableFormat() const { return m_stored.m_format.get(); }
    // Keeps a copy of the format (null: none); with `apply` the cells take
    // its styles at once.
    void SetTableFormat(const TableFormat* format, bool apply);
    // Takes the format; a cell that still looks as the format before gave
    // it takes the new one's style, a cell formatted since keeps its look.
    void ReformatKeepingLocal(const TableFormat* format);

    // Takes text and/or formats (PasteCell bits) out of the block's cells.
    void Clear(const CRange& range, int what);
    // Copies the block's first row down (or first column right) over it.
    void Fill(const CRange& range, bool down);
    // Puts the rows in the order given (the old row of each place, one
    // entry per row), moving only the cells of columns first..end-1; false,
    // nothing changed, for a bad order or merges in the moving cells.
    bool SetOrder(const std::vector<int>& order, int first, int end);
    bool SetColumnOrder(const std::vector<int>& order, int first, int end);

protected:
    // Prepares a made cell: content for real cells, then the frame's say.
    virtual void InitNewCell(CCell& cell, bool inserted);
    // Rows or columns grew to fit their text.
    virtual void OnGrown() {}

private:
    friend class CCell;
    void OnCellTextChanged(CCell& cell);
    void OnFormulaChanged(CCell& cell);
    void MarkDirty(CCell& cell);
    // Formulas follow rows or columns that moved; `delta` places from
    // `position` on were inserted (positive) or deleted.
    void OnGridChanged(bool columns, int position, int delta);
    int Index(int x, int y) const { return y * (GetColumnCount() + 1) + x; }
    Kernel::CPtr<CCell> MakeCell(int x, int y, const CCell* formatFrom, bool inserted);
    void Renumber();
    // Cells whose box changed take it on.
    void UpdateFlowBoxes();
    void ComposeCell(CCell& cell);
    void RefreshRows();
    // Breaks between places a and b (towards `side` from a) set on both.
    void SetBreakBetween(int x, int y, int side, bool merged);
    // Makes merges that a delete cut consistent again.
    void RepairBreaks();
    // Whether every merge flag has its partner and every merged area is a
    // whole rectangle inside the grid.
    bool AreBreaksConsistent() const;
    // Whether the merged area that starts at the place is a whole
    // rectangle; its last column and row either way.
    bool IsWholeMerge(int x, int y, int& right, int& bottom) const;
    // Takes the read grid when its places and merges fit together; false,
    // with nothing changed, otherwise.
    bool Install(const TableAttributes& stored, Cells cells);
    bool HasMergePartner(int x, int y, int side) const;
    bool Insert(bool columns, int count, int position);
    bool Delete(bool columns, int count, int position);
    bool Reorder(const std::vector<int>& order, int first, int end, bool rows);

    CFactory* m_pFactory = nullptr;
    Story::CRoot* m_pRoot = nullptr;
    CTableFrame* m_pFrame = nullptr;
    // Name, unit, lines and format: what both stored forms begin with.
    TableAttributes m_stored;
    Cells m_cells;
    Story::ComposeTarget::Type m_target = Story::ComposeTarget::Print;
    int m_nPrecision = 750;
    bool m_bSuppressRefresh = false;
    bool m_bTempStories = false;
    bool m_bChanged = false;
    std::vector<CCell*> m_dirty;
    // Cells whose value may have changed, for the next formula refresh.
    std::vector<CCell*> m_valueChanged;
    // Who reads each cell, rebuilt when formulas or the grid change.
    std::unordered_map<const CCell*, std::vector<CCell*>> m_readers;
    bool m_bReadersStale = true;
    int m_nEvaluations = 0;
    void RebuildReaders();
    void ForgetCell(const CCell* cell);
};

} // namespace Table
