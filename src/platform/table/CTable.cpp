/*
 * Keeps a table as a row-by-row list of cells over two sets of grid lines, with one extra closing
 * column and row, so 3 columns by 2 rows hold 4 * 3 = 12 places. Merges are paired flags on
 * neighbouring cells, which inserting and deleting must keep paired. Text edits queue cells in
 * m_valueChanged and m_dirty; NotifyCommandEnd then evaluates formulas, lays out the marked cells
 * and grows rows and columns. Both queues hold plain pointers, so a cell must leave them before it
 * leaves the table.
 */
#include "platform/table/CTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QStringList>

#include "platform/common/files/VCFF.h"
#include "platform/kernel/PropertyValues.h"
#include "platform/story/events/CChangeStoryEvent.h"
#include "platform/story/atts/CParaAtts.h"
#include "platform/story/glyphs/CFieldExpander.h"
#include "platform/story/layout/CColumn.h"
#include "platform/story/text/CRoot.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "platform/table/CCell.h"
#include "platform/table/CFactory.h"
#include "platform/table/CSelection.h"
#include "platform/table/CTableFrame.h"
#include "platform/table/TableFormat.h"
#include "platform/table/CTableFormatter.h"

namespace Table {

namespace {
// Sides are numbered 0 left, 1 top, 2 bottom and 3 right, so facing sides add up to 3: 0 with 3, 1
// with 2.
int Opposite(int side)
{
    return 3 - side;
}
// The neighbour's offset towards a side.
int DX(int side)
{
    return side == 0 ? -1 : side == 3 ? 1 : 0;
}
int DY(int side)
{
    return side == 1 ? -1 : side == 2 ? 1 : 0;
}
} // namespace

CTable::CTable()
{
    // Even with no columns or rows there is (0 + 1) * (0 + 1) = 1 place, the closing corner.
    m_cells.push_back(MakeCell(0, 0, nullptr, false));
}

CTable::~CTable()
{
    for (auto& cell : m_cells)
        cell->m_pTable = nullptr;
}

namespace {
// The fewest bytes one stored place takes: flags, rotation, alignment,
// designation, six sizes, two fill tags, two borders of a flag and three
// tags, and the formula's length.
constexpr ULONGLONG kMinPlaceSize = 1 + 4 + 1 + 1 + 6 * 4 + 2 * 2 + 2 * (1 + 3 * 2) + 1;
} // namespace

// What is read stays in local values until Install accepts it, so an exception before that leaves
// the table as it was.
void CTable::Serialize(CArchive& ar)
{
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        m_stored.Serialize(ar);
        for (const auto& cell : m_cells)
            cell->Serialize(ar);
        return;
    }
    // The format has no archive form: the table keeps its own.
    TableAttributes read(m_stored);
    read.Serialize(ar);
    // The counts are widened before multiplying so the product cannot overflow int. kMinPlaceSize
    // adds up to 50, so with 5000 bytes remaining more than 100 places are refused before anything
    // is reserved.
    const ULONGLONG places = ULONGLONG(read.m_posX.GetCount()) * ULONGLONG(read.m_posY.GetCount());
    if (places > ULONGLONG(kMaxPlaces) || places > ar.GetRemaining() / kMinPlaceSize)
        throw CArchiveException(CArchiveException::badIndex);
    const int columns = read.m_posX.GetCount() - 1, rows = read.m_posY.GetCount() - 1;
    Cells cells;
    cells.reserve(size_t(places));
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            Kernel::CPtr<CCell> cell = GetFactory().NewCell(this);
            // The cell points at this table only while it reads itself; Install sets the pointer
            // again for cells it accepts.
            cell->m_pTable = this;
            cell->Serialize(ar);
            cell->m_pTable = nullptr;
            cells.push_back(std::move(cell));
        }
    if (!Install(read, std::move(cells)))
        throw CArchiveException(CArchiveException::badIndex);
}

// Takes a full set of places or refuses it. Until the merges are checked only the incoming cells
// change, so after false the table still has its old content.
bool CTable::Install(const TableAttributes& stored, Cells cells)
{
    const CColPos& posX = stored.m_posX;
    const CColPos& posY = stored.m_posY;
    const int columns = posX.GetCount() - 1, rows = posY.GetCount() - 1;
    if (stored.m_nUnit <= 0 || cells.size() != size_t(columns + 1) * size_t(rows + 1))
        return false;
    // Real cells carry a story, closing places none.
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 3 columns and 2 rows a row has 4 places, so i = 7 is x = 3, y = 1: a closing place,
        // which must have no story.
        const int x = int(i) % (columns + 1), y = int(i) / (columns + 1);
        if ((x < columns && y < rows) != (cells[i]->GetStory() != nullptr))
            return false;
        cells[i]->m_x = x;
        cells[i]->m_y = y;
    }
    // Check the merges on a scratch table before this one changes.
    CTable check;
    check.m_stored.m_posX = posX;
    check.m_stored.m_posY = posY;
    check.m_cells = cells;
    // The scratch table shares the cells, so they point to it during the check and are released
    // before it is destroyed.
    for (auto& cell : check.m_cells)
        cell->m_pTable = &check;
    const bool consistent = check.AreBreaksConsistent();
    for (auto& cell : check.m_cells)
        cell->m_pTable = nullptr;
    check.m_cells.clear();
    if (!consistent)
        return false;

    for (auto& cell : m_cells) {
        cell->DropContent();
        cell->m_pTable = nullptr;
    }
    m_stored = stored;
    m_cells = std::move(cells);
    // Both queues hold plain pointers to the replaced cells.
    m_dirty.clear();
    m_valueChanged.clear();
    m_bReadersStale = true;
    for (auto& cell : m_cells) {
        cell->m_pTable = this;
        if (cell->GetStory())
            cell->MakeContent();
        // Formulas read from properties have no value yet.
        if (cell->ContainsExpression() && cell->GetValue().IsEmpty())
            m_valueChanged.push_back(cell.get());
    }
    return true;
}

// Writes one Cell child per place in grid order, closing places included, because SetProperties
// takes a child's index as its place.
bool CTable::GetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Store);
    if (!m_stored.ExchangeProperties(ex))
        return false;
    for (const auto& cell : m_cells) {
        PropertyExchange child = ex.Child(node->AddChild(CString(u"Cell")));
        if (!cell->ExchangeProperties(child))
            return false;
    }
    return true;
}

bool CTable::SetProperties(IClassProperty* node)
{
    PropertyExchange ex(node, PropertyExchange::Load);
    TableAttributes read;
    if (!read.ExchangeProperties(ex))
        return false;
    QVector<IClassProperty*> children;
    node->GetChildren(CString(u"Cell"), children);
    const ULONGLONG places = ULONGLONG(read.m_posX.GetCount()) * ULONGLONG(read.m_posY.GetCount());
    if (places > ULONGLONG(kMaxPlaces) || ULONGLONG(children.size()) != places)
        return false;
    Cells cells;
    cells.reserve(size_t(places));
    for (IClassProperty* child : children) {
        Kernel::CPtr<CCell> cell = GetFactory().NewCell(this);
        cell->m_pTable = this;
        PropertyExchange cellEx = ex.Child(child);
        const bool accepted = cell->ExchangeProperties(cellEx);
        cell->m_pTable = nullptr;
        if (!accepted)
            return false;
        cells.push_back(std::move(cell));
    }
    return Install(read, std::move(cells));
}

// Each flag must be answered by the neighbour it points to, then each area must be a full
// rectangle. The first pass takes in the closing places, where a set flag is an error.
bool CTable::AreBreaksConsistent() const
{
    const int columns = GetColumnCount(), rows = GetRowCount();
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            for (int side = 0; side < 4; ++side)
                if (GetCell(x, y)->m_breaks[side] && !HasMergePartner(x, y, side))
                    return false;
        }
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            int right = x, bottom = y;
            if (!GetCell(x, y)->IsBrokenInto() && !IsWholeMerge(x, y, right, bottom))
                return false;
        }
    return true;
}

void CTable::SetFactory(CFactory* factory)
{
    m_pFactory = factory;
}

CFactory& CTable::GetFactory() const
{
    return m_pFactory ? *m_pFactory : CFactory::GetDefault();
}

void CTable::SetRoot(Story::CRoot* root)
{
    if (root == m_pRoot)
        return;
    for (auto& cell : m_cells)
        if (Story::CStory* story = cell->GetStory(); story && story->GetRoot())
            story->RemoveFromRoot();
    m_pRoot = root;
    if (root)
        for (auto& cell : m_cells)
            if (cell->GetStory())
                root->Append(cell->m_story);
}

Kernel::CPtr<CCell> CTable::MakeCell(int x, int y, const CCell* formatFrom, bool inserted)
{
    Kernel::CPtr<CCell> cell = GetFactory().NewCell(this);
    cell->m_pTable = this;
    cell->m_x = x;
    cell->m_y = y;
    if (formatFrom)
        cell->Paste(formatFrom, CCell::PasteFormat);
    // The places are known only once the new cell is in the grid; content
    // is made by the caller after that.
    return cell;
}

void CTable::InitNewCell(CCell& cell, bool inserted)
{
    // Positions must be final here, which is why Insert renumbers before it calls this.
    if (!cell.IsHiddenEdgeCell())
        cell.MakeContent();
    if (m_pFrame && !cell.IsHiddenEdgeCell())
        m_pFrame->InitCell(cell, inserted);
}

void CTable::Create(int columns, int rows, int columnWidth, int rowHeight)
{
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    for (auto& cell : m_cells) {
        cell->DropContent();
        cell->m_pTable = nullptr;
    }
    m_cells.clear();
    m_dirty.clear();
    m_valueChanged.clear();
    m_bReadersStale = true;
    m_stored.m_posX = CColPos();
    m_stored.m_posY = CColPos();
    m_stored.m_posX.Insert(0, columns, columnWidth);
    m_stored.m_posY.Insert(0, rows, rowHeight);
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x)
            m_cells.push_back(MakeCell(x, y, nullptr, false));
    for (auto& cell : m_cells)
        InitNewCell(*cell, false);
}

bool CTable::IsRowEmpty(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return true;
    for (int x = 0; x < GetColumnCount(); ++x)
        if (GetCell(x, row)->HasText())
            return false;
    return true;
}

// x may equal the column count and y the row count, which gives a closing place. Further out the
// result is null, and the merge code relies on that at the table's edge.
CCell* CTable::GetCell(int x, int y) const
{
    if (x < 0 || y < 0 || x > GetColumnCount() || y > GetRowCount())
        return nullptr;
    return m_cells[size_t(Index(x, y))].get();
}

CCell* CTable::GetCell(const Story::CColumn* column) const
{
    if (!column)
        return nullptr;
    for (const auto& cell : m_cells)
        if (cell->GetColumn() == column)
            return cell.get();
    return nullptr;
}

CCell* CTable::GetCell(const Story::CStory* story) const
{
    if (!story)
        return nullptr;
    for (const auto& cell : m_cells)
        if (cell->GetStory() == story)
            return cell.get();
    return nullptr;
}

// Finds the first cell of a merged area: left along the row, then up from the column reached. With
// B2:C3 merged, (2, 2) gives first = 1, top = 1 and cell (1, 1). An unmerged cell gives itself.
CCell* CTable::GetCellNotBroken(int x, int y) const
{
    CCell* cell = GetCell(x, y);
    if (!cell)
        return nullptr;
    int first = x, top = y;
    GetBreakEnd(first, x, y, 0);
    GetBreakEnd(top, first, y, 1);
    return GetCell(first, top);
}

// Must run after the lines have changed, since the width comes from the new column count. With 3
// columns, index 6 is x = 6 % 4 = 2, y = 6 / 4 = 1.
void CTable::Renumber()
{
    const int width = GetColumnCount() + 1;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        m_cells[i]->m_x = int(i) % width;
        m_cells[i]->m_y = int(i) / width;
    }
}

CRect CTable::GetBBox() const
{
    return CRect(m_stored.m_posX.Get(0), m_stored.m_posY.Get(0), m_stored.m_posX.Get(GetColumnCount()),
                 m_stored.m_posY.Get(GetRowCount()));
}

CRect CTable::GetRangeBB(const CRange& range) const
{
    CRange r = range;
    r.Clip(GetCellRange());
    return CRect(m_stored.m_posX.Get(r.GetX1()), m_stored.m_posY.Get(r.GetY1()),
                 m_stored.m_posX.Get(r.GetX2()), m_stored.m_posY.Get(r.GetY2()));
}

void CTable::SetPosX(int line, int position)
{
    m_stored.m_posX.Move(line, position);
    UpdateFlowBoxes();
}

void CTable::SetPosY(int line, int position)
{
    m_stored.m_posY.Move(line, position);
    UpdateFlowBoxes();
}

void CTable::SetColWidth(int column, int width)
{
    if (column >= 0 && column < GetColumnCount())
        SetPosX(column + 1, m_stored.m_posX.Get(column) + std::max(width, 0));
}

void CTable::SetRowHeight(int row, int height)
{
    if (row >= 0 && row < GetRowCount())
        SetPosY(row + 1, m_stored.m_posY.Get(row) + std::max(height, 0));
}

namespace {
// Spreads `size` over the first `count` spaces in proportion to their sizes.
void Spread(CColPos& pos, int count, int size)
{
    count = std::clamp(count, 0, pos.GetCount() - 1);
    if (count == 0)
        return;
    size = std::max(size, 0);
    const long long old = pos.Get(count) - pos.Get(0);
    std::vector<int> lines = pos.GetLines();
    const int origin = lines[0];
    // Dividing the running sum keeps rounding from piling up, and the last line lands exactly on
    // size. Widths 10, 20, 30 spread over 100 give 1000 / 60 = 16, 3000 / 60 = 50 and 6000 / 60 =
    // 100. Where the old size is 0 the space is shared evenly: 33, 66, 100.
    long long done = 0;
    for (int i = 0; i < count; ++i) {
        const long long part = old > 0 ? (long long)(pos.GetWidth(i)) * size : (long long)size;
        done += part;
        lines[size_t(i) + 1] = origin + int(done / (old > 0 ? old : count));
    }
    // The lines after the spread keep their spacing.
    const int shift = lines[size_t(count)] - pos.Get(count);
    for (size_t i = size_t(count) + 1; i < lines.size(); ++i)
        lines[i] += shift;
    pos.SetLines(std::move(lines));
}
} // namespace

void CTable::SetLimX(int columns, int width)
{
    Spread(m_stored.m_posX, columns, width);
    UpdateFlowBoxes();
}

void CTable::SetLimY(int rows, int height)
{
    Spread(m_stored.m_posY, rows, height);
    UpdateFlowBoxes();
}

// The largest need among cells that end in this row. The rows a merged cell covers above are taken
// off: needing 50 with 20 above, it asks 30 of its last row.
int CTable::GetMinRowHeight(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return 0;
    int need = 0;
    for (int x = 0; x < GetColumnCount(); ++x) {
        CCell* cell = GetCellNotBroken(x, row);
        int bottom = cell->GetY();
        GetBreakEnd(bottom, cell->GetX(), cell->GetY(), 2);
        // A merged cell's growth goes to its last row.
        if (bottom != row)
            continue;
        const int above = m_stored.m_posY.Get(row) - m_stored.m_posY.Get(cell->GetY());
        need = std::max(need, cell->GetNeededHeight() - above);
    }
    return need;
}

int CTable::GetMinColWidth(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return 0;
    int need = 0;
    for (int y = 0; y < GetRowCount(); ++y) {
        CCell* cell = GetCellNotBroken(column, y);
        int right = cell->GetX();
        GetBreakEnd(right, cell->GetX(), cell->GetY(), 3);
        if (right != column)
            continue;
        const int before = m_stored.m_posX.Get(column) - m_stored.m_posX.Get(cell->GetX());
        need = std::max(need, cell->GetNeededWidth() - before);
    }
    return need;
}

// Only widens. Columns go from left to right because GetMinColWidth subtracts the columns before a
// merged cell's last one, which must have grown already. Returns how far the right edge moved.
int CTable::AllowForGrowthX(int from, int to)
{
    const int before = m_stored.m_posX.Get(GetColumnCount());
    for (int x = std::max(from, 0); x < std::min(to, GetColumnCount()); ++x)
        if (const int need = GetMinColWidth(x); GetColWidth(x) < need)
            m_stored.m_posX.Move(x + 1, m_stored.m_posX.Get(x) + need);
    UpdateFlowBoxes();
    return m_stored.m_posX.Get(GetColumnCount()) - before;
}

int CTable::AllowForGrowthY(int from, int to)
{
    const int before = m_stored.m_posY.Get(GetRowCount());
    for (int y = std::max(from, 0); y < std::min(to, GetRowCount()); ++y)
        if (const int need = GetMinRowHeight(y); GetRowHeight(y) < need)
            m_stored.m_posY.Move(y + 1, m_stored.m_posY.Get(y) + need);
    UpdateFlowBoxes();
    return m_stored.m_posY.Get(GetRowCount()) - before;
}

void CTable::UpdateFlowBoxes()
{
    for (auto& cell : m_cells)
        cell->UpdateFlowBox();
}

bool CTable::InsX(int count, int position)
{
    return Insert(true, count, position);
}

bool CTable::InsY(int count, int position)
{
    return Insert(false, count, position);
}

bool CTable::DelX(int count, int position)
{
    return Delete(true, count, position);
}

bool CTable::DelY(int count, int position)
{
    return Delete(false, count, position);
}

// Builds the new list beside the old one, then changes the lines. A position equal to the count
// appends. New places take size and format from the row or column before them, or from the first
// one when inserted at the front.
bool CTable::Insert(bool columns, int count, int position)
{
    const int width = GetColumnCount(), height = GetRowCount();
    const int along = columns ? width : height;
    if (count <= 0 || position < 0 || position > along || (long long)along + count > kMaxLines)
        return false;
    CColPos& lines = columns ? m_stored.m_posX : m_stored.m_posY;
    const int from = position > 0 ? position - 1 : position;
    const int size = along > 0 ? lines.GetWidth(from) : 0;
    // The side a new place is merged across, and the sides along the band.
    const int before = columns ? 0 : 1, after = columns ? 3 : 2;
    const int acrossBefore = columns ? 1 : 0, acrossAfter = columns ? 2 : 3;
    const int newWidth = columns ? width + count : width, newHeight = columns ? height : height + count;
    Cells cells;
    cells.reserve(size_t(newWidth + 1) * size_t(newHeight + 1));
    std::vector<CCell*> added;
    for (int y = 0; y <= newHeight; ++y)
        for (int x = 0; x <= newWidth; ++x) {
            const int at = columns ? x : y;
            // Places after the gap come from count further back: with 2 columns inserted at 1, new
            // x = 3 is old x = 1. Index and GetCell must still see the old grid here, so the lines
            // are inserted after the loop.
            const int oldX = columns ? (at < position ? x : x - count) : x;
            const int oldY = columns ? y : (at < position ? y : y - count);
            if (at < position || at >= position + count) {
                cells.push_back(m_cells[size_t(Index(oldX, oldY))]);
                continue;
            }
            const int modelX = columns ? std::min(from, width) : x, modelY = columns ? y : std::min(from, height);
            cells.push_back(MakeCell(0, 0, along > 0 ? GetCell(modelX, modelY) : nullptr, true));
            CCell* cell = cells.back().get();
            added.push_back(cell);
            // Inside a merged area the new places join it.
            const CCell* next = position > 0 && position < along ? GetCell(columns ? position : x, columns ? y : position)
                                                                  : nullptr;
            // If the old cell at the position is merged towards the side before it, the gap cuts a
            // merged area. With B1:C1 merged and a column inserted at 2, the new place gets both
            // flags along the band and the area becomes B1:D1. Flags across are copied so that an
            // area of several rows stays a rectangle.
            const bool inside = next && next->GetBreak(before);
            cell->m_breaks[before] = cell->m_breaks[after] = inside;
            cell->m_breaks[acrossBefore] = inside && next->GetBreak(acrossBefore);
            cell->m_breaks[acrossAfter] = inside && next->GetBreak(acrossAfter);
        }
    // The order matters: Renumber needs the new column count, new cells need positions before
    // content, and formulas are shifted on the finished grid.
    m_cells = std::move(cells);
    lines.Insert(position, count, size);
    Renumber();
    for (CCell* cell : added)
        InitNewCell(*cell, true);
    OnGridChanged(columns, position, count);
    UpdateFlowBoxes();
    return true;
}

// Puts cells taken out earlier back as the same objects, each line including its closing place,
// hence across + 1. Insert makes the room and its temporary cells are then replaced.
bool CTable::Reinsert(bool columns, int position, const std::vector<Cells>& lines, const std::vector<int>& sizes)
{
    const int count = int(lines.size());
    const int across = columns ? GetRowCount() : GetColumnCount();
    if (count == 0 || sizes.size() != lines.size() || position < 0 ||
        position > (columns ? GetColumnCount() : GetRowCount()))
        return false;
    for (const Cells& line : lines)
        if (int(line.size()) != across + 1)
            return false;
    // New places first, then the kept cells in them.
    if (!Insert(columns, count, position))
        return false;
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j <= across; ++j) {
            const int x = columns ? position + i : j, y = columns ? j : position + i;
            Kernel::CPtr<CCell>& place = m_cells[size_t(Index(x, y))];
            ForgetCell(place.get());
            place->DropContent();
            place->m_pTable = nullptr;
            place = lines[size_t(i)][size_t(j)];
            place->m_pTable = this;
            place->m_x = x;
            place->m_y = y;
            // A cell taken out by Delete has lost its content, so it is made afresh.
            if (place->GetStory())
                place->MakeContent();
            OnCellTextChanged(*place);
        }
        (columns ? m_stored.m_posX : m_stored.m_posY)
            .Move(position + i + 1,
                  (columns ? m_stored.m_posX : m_stored.m_posY).Get(position + i) + sizes[size_t(i)]);
    }
    m_bReadersStale = true;
    UpdateFlowBoxes();
    return true;
}

// One bit per side: a cell merged to the right and downwards is stored as 8 + 4 = 12. The lists
// follow grid order, so they fit only a grid of the same size.
void CTable::SaveState(std::vector<unsigned char>& breaks, std::vector<CString>& formulas) const
{
    breaks.clear();
    formulas.clear();
    for (const auto& cell : m_cells) {
        unsigned char bits = 0;
        for (int side = 0; side < 4; ++side)
            bits |= cell->m_breaks[side] ? 1 << side : 0;
        breaks.push_back(bits);
        formulas.push_back(cell->m_formula);
    }
}

void CTable::RestoreState(const std::vector<unsigned char>& breaks, const std::vector<CString>& formulas)
{
    if (breaks.size() != m_cells.size() || formulas.size() != m_cells.size())
        return;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        CCell& cell = *m_cells[i];
        for (int side = 0; side < 4; ++side)
            cell.m_breaks[side] = breaks[i] & (1 << side);
        // Only a formula that differs from the present one is set. A saved text that is no formula
        // is passed over and the cell keeps what it has.
        if (cell.m_formula != formulas[i] && CExpression::IsExpression(formulas[i]))
            cell.SetText(formulas[i]);
    }
    UpdateFlowBoxes();
}

// The closing line cannot be deleted, as the band must end by the last real row or column. Index
// needs the old grid in the loop, so the lines are removed after it.
bool CTable::Delete(bool columns, int count, int position)
{
    const int width = GetColumnCount(), height = GetRowCount();
    if (count <= 0 || position < 0 || position + count > (columns ? width : height))
        return false;
    Cells cells;
    for (int y = 0; y <= height; ++y)
        for (int x = 0; x <= width; ++x) {
            const auto& cell = m_cells[size_t(Index(x, y))];
            const int at = columns ? x : y;
            if (at >= position && at < position + count) {
                // Done before the table lets go of the cell, since the queues do not keep it
                // alive.
                ForgetCell(cell.get());
                cell->DropContent();
                cell->m_pTable = nullptr;
            } else {
                cells.push_back(cell);
            }
        }
    m_cells = std::move(cells);
    (columns ? m_stored.m_posX : m_stored.m_posY).Remove(position, count);
    Renumber();
    RepairBreaks();
    OnGridChanged(columns, position, -count);
    UpdateFlowBoxes();
    return true;
}

// With A1:C1 merged, deleting column B leaves A and C facing each other and still merged. Deleting
// C instead leaves B's right flag unanswered, so it is cleared and A1:B1 remains.
void CTable::RepairBreaks()
{
    const int columns = GetColumnCount(), rows = GetRowCount();
    for (int y = 0; y <= rows; ++y)
        for (int x = 0; x <= columns; ++x) {
            CCell* cell = GetCell(x, y);
            for (int side = 0; side < 4; ++side)
                cell->m_breaks[side] = cell->m_breaks[side] && HasMergePartner(x, y, side);
        }
    // A merged area must stay a rectangle: split what a delete left ragged.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            int right = x, bottom = y;
            if (GetCell(x, y)->IsBrokenInto() || IsWholeMerge(x, y, right, bottom))
                continue;
            // IsWholeMerge set right and bottom even though it refused the area; they mark how far
            // to clear.
            for (int yy = y; yy <= bottom; ++yy)
                for (int xx = x; xx <= right; ++xx)
                    std::fill(std::begin(GetCell(xx, yy)->m_breaks), std::end(GetCell(xx, yy)->m_breaks), false);
        }
}

bool CTable::HasMergePartner(int x, int y, int side) const
{
    // Both sides of a merge point at each other; the closing places never
    // merge.
    const CCell* cell = GetCell(x, y);
    const CCell* next = GetCell(x + DX(side), y + DY(side));
    return cell && next && next->m_breaks[Opposite(side)] && !cell->IsHiddenEdgeCell() && !next->IsHiddenEdgeCell();
}

// Measures the area along its first row and column, then checks that each cell has exactly the
// flags its place requires: in a 2 by 2 area the top left has right and bottom, the bottom right
// left and top. An unmerged cell passes as 1 by 1. right and bottom are set even when the answer
// is false.
bool CTable::IsWholeMerge(int x, int y, int& right, int& bottom) const
{
    right = x;
    bottom = y;
    GetBreakEnd(right, x, y, 3);
    GetBreakEnd(bottom, x, y, 2);
    for (int yy = y; yy <= bottom; ++yy)
        for (int xx = x; xx <= right; ++xx) {
            const CCell* c = GetCell(xx, yy);
            if (c->m_breaks[0] != (xx > x) || c->m_breaks[3] != (xx < right) || c->m_breaks[1] != (yy > y) ||
                c->m_breaks[2] != (yy < bottom))
                return false;
        }
    return true;
}

// Follows the flags in one direction to the last column (sides 0 and 3) or row (1 and 2). From the
// first cell of A1:C1, side 3 gives end = 2 and true. end is written even for a missing cell or
// side, so callers need not test the result.
bool CTable::GetBreakEnd(int& end, int x, int y, int side) const
{
    const CCell* cell = GetCell(x, y);
    if (!cell || side < 0 || side > 3) {
        end = side == 0 || side == 3 ? x : y;
        return false;
    }
    int cx = x, cy = y;
    while (cell->GetBreak(side)) {
        const CCell* next = GetCell(cx + DX(side), cy + DY(side));
        if (!next)
            break;
        cx += DX(side);
        cy += DY(side);
        cell = next;
    }
    end = side == 0 || side == 3 ? cx : cy;
    return end != (side == 0 || side == 3 ? x : y);
}

// Widens the block until no merged area sticks out. One pass may not do: from A1:A2 with A1:B1 and
// B2:C2 merged, the first gives A1:B2 and the second A1:C2. The block only grows within the grid,
// so the loop ends.
CRange CTable::GrowToBroken(const CRange& range) const
{
    CRange grown = range;
    grown.Clip(GetCellRange());
    if (grown.IsEmpty())
        return grown;
    bool changed = true;
    while (changed) {
        changed = false;
        CRange next = grown;
        for (int y = grown.GetY1(); y < grown.GetY2(); ++y)
            for (int x = grown.GetX1(); x < grown.GetX2(); ++x) {
                // An area that crosses the block's edge has a cell on the rim, so the inside can
                // be skipped.
                if (y != grown.GetY1() && y != grown.GetY2() - 1 && x != grown.GetX1() && x != grown.GetX2() - 1)
                    continue;
                const CCell* first = GetCellNotBroken(x, y);
                int right = first->GetX(), bottom = first->GetY();
                GetBreakEnd(right, first->GetX(), first->GetY(), 3);
                GetBreakEnd(bottom, first->GetX(), first->GetY(), 2);
                next = CRange(std::min(next.GetX1(), first->GetX()), std::min(next.GetY1(), first->GetY()),
                              std::max(next.GetX2(), right + 1), std::max(next.GetY2(), bottom + 1));
            }
        if (!(next == grown)) {
            grown = next;
            changed = true;
        }
    }
    return grown;
}

bool CTable::ContainsBrokenCell(const CRange& range) const
{
    CRange r = range;
    r.Clip(GetCellRange());
    for (int y = r.GetY1(); y < r.GetY2(); ++y)
        for (int x = r.GetX1(); x < r.GetX2(); ++x) {
            const CCell* cell = GetCell(x, y);
            for (int side = 0; side < 4; ++side)
                if (cell->GetBreak(side))
                    return true;
        }
    return false;
}

// Writes both facing flags, which keeps merges paired; without a neighbour nothing changes.
void CTable::SetBreakBetween(int x, int y, int side, bool merged)
{
    CCell* cell = GetCell(x, y);
    CCell* next = GetCell(x + DX(side), y + DY(side));
    if (!cell || !next)
        return;
    cell->m_breaks[side] = merged;
    next->m_breaks[Opposite(side)] = merged;
}

void CTable::EnsureNotBroken(const CRange& range)
{
    // Growing first ends whole areas, so no half of one is left outside.
    const CRange area = GrowToBroken(range);
    for (int y = area.GetY1(); y < area.GetY2(); ++y)
        for (int x = area.GetX1(); x < area.GetX2(); ++x)
            for (int side = 0; side < 4; ++side)
                SetBreakBetween(x, y, side, false);
    for (int y = area.GetY1(); y < area.GetY2(); ++y)
        for (int x = area.GetX1(); x < area.GetX2(); ++x)
            GetCell(x, y)->UpdateFlowBox();
    m_bChanged = true;
}

bool CTable::SetRangeBreaks(const CRange& range, bool merge)
{
    // The block is not clipped: it must lie within the real cells.
    if (range.IsEmpty() || !GetCellRange().Contains(range))
        return false;
    if (!merge) {
        EnsureNotBroken(range);
        return true;
    }
    // Merged areas may lie inside the block, never across its edge.
    if (!(GrowToBroken(range) == range))
        return false;
    for (int y = range.GetY1(); y < range.GetY2(); ++y)
        for (int x = range.GetX1(); x < range.GetX2(); ++x) {
            CCell* cell = GetCell(x, y);
            // Flags follow from the place in the block, which absorbs smaller areas inside. Over
            // columns 1 up to 4, x = 1 gets the right flag, x = 2 both and x = 3 the left.
            cell->m_breaks[0] = x > range.GetX1();
            cell->m_breaks[3] = x < range.GetX2() - 1;
            cell->m_breaks[1] = y > range.GetY1();
            cell->m_breaks[2] = y < range.GetY2() - 1;
        }
    CCell* first = GetCell(range.GetX1(), range.GetY1());
    first->UpdateFlowBox();
    MarkDirty(*first);
    return true;
}

bool CTable::IsRangeLimX(const CRange& range) const
{
    return range.GetX1() <= 0 && range.GetX2() >= GetColumnCount();
}

bool CTable::IsRangeLimY(const CRange& range) const
{
    return range.GetY1() <= 0 && range.GetY2() >= GetRowCount();
}

namespace {
int LineUnder(const CColPos& pos, int v)
{
    const int n = pos.GetCount() - 1;
    if (n <= 0 || v < pos.Get(0))
        return -1;
    if (v >= pos.Get(n))
        return n;
    // The last column starting at or before v: empty columns give way to
    // the one that has width there.
    const auto& lines = pos.GetLines();
    const auto it = std::upper_bound(lines.begin(), lines.end(), v);
    return int(it - lines.begin()) - 1;
}

int NearestLine(const CColPos& pos, int v)
{
    const auto& lines = pos.GetLines();
    const auto it = std::lower_bound(lines.begin(), lines.end(), v);
    if (it == lines.begin())
        return 0;
    if (it == lines.end())
        return int(lines.size()) - 1;
    const int after = int(it - lines.begin());
    // A tie goes to the earlier line, and lines in one place to the first.
    int line = (*it - v) < (v - *(it - 1)) ? after : after - 1;
    while (line > 0 && lines[size_t(line) - 1] == lines[size_t(line)])
        --line;
    return line;
}
} // namespace

int CTable::LogToCellX(int x) const
{
    return LineUnder(m_stored.m_posX, x);
}

int CTable::LogToCellY(int y) const
{
    return LineUnder(m_stored.m_posY, y);
}

int CTable::LogToCellXNearest(int x) const
{
    return NearestLine(m_stored.m_posX, x);
}

int CTable::LogToCellYNearest(int y) const
{
    return NearestLine(m_stored.m_posY, y);
}

CCell* CTable::HitTestCell(const CPoint& point, bool strict) const
{
    // std::clamp needs its upper bound to be no less than the lower, so a table without rows or
    // columns must not get past here.
    if (IsEmpty())
        return nullptr;
    int x = LogToCellX(point.x), y = LogToCellY(point.y);
    const bool inside = x >= 0 && y >= 0 && x < GetColumnCount() && y < GetRowCount();
    // strict refuses a point outside the grid; otherwise the nearest border cell answers for it.
    if (!inside && strict)
        return nullptr;
    x = std::clamp(x, 0, GetColumnCount() - 1);
    y = std::clamp(y, 0, GetRowCount() - 1);
    return GetCellNotBroken(x, y);
}

// The letters have no zero digit, hence n - 1 in both places: x = 25 gives Z and x = 26 gives AA.
// For x = 27, n = 28 yields B, then n = 27 / 26 = 1 puts A in front: AB.
CString CTable::GetColumnTag(int x)
{
    if (x < 0)
        return CString();
    QString tag;
    for (long long n = (long long)x + 1; n > 0; n = (n - 1) / 26)
        tag.prepend(QChar(u'A' + int((n - 1) % 26)));
    return CString(tag);
}

CString CTable::GetRowTag(int y)
{
    return y < 0 ? CString() : CString(QString::number((long long)y + 1));
}

CString CTable::GetTag(int x, int y)
{
    return CString(GetColumnTag(x).ToQString() + GetRowTag(y).ToQString());
}

CString CTable::GetTag(const CRange& range)
{
    if (range.GetWidth() == 1 && range.GetHeight() == 1)
        return GetTag(range.GetX1(), range.GetY1());
    return CString(GetTag(range.GetX1(), range.GetY1()).ToQString() + u':' +
                   GetTag(range.GetX2() - 1, range.GetY2() - 1).ToQString());
}

// Reverses GetTag for one cell, accepting lower case and spaces around it. ab12 gives column 1 *
// 26 + 2 = 28 and row 12, so the cell is (27, 11). cell is written only on success and is not
// checked against a table's size.
bool CTable::ParseTag(const CString& tag, CPoint& cell)
{
    const QString text = tag.ToQString().trimmed().toUpper();
    int i = 0;
    long long column = 0;
    while (i < text.size() && text[i] >= u'A' && text[i] <= u'Z') {
        column = column * 26 + (text[i].unicode() - u'A' + 1);
        if (column > 1000000)
            return false;
        ++i;
    }
    if (i == 0 || i == text.size())
        return false;
    long long row = 0;
    for (; i < text.size(); ++i) {
        // isDigit accepts digits of other scripts too; the second test leaves just 0 to 9.
        if (!text[i].isDigit() || text[i].unicode() > u'9')
            return false;
        row = row * 10 + (text[i].unicode() - u'0');
        if (row > 100000000)
            return false;
    }
    if (row < 1)
        return false;
    cell = CPoint(int(column - 1), int(row - 1));
    return true;
}

void CTable::SetFill(const CRange& range, const VorelGDI::CFill* fill, const VorelGDI::CFill* transparency,
                     bool wholeMerges)
{
    CRange r = wholeMerges ? GrowToBroken(range) : range;
    r.Clip(GetCellRange());
    for (int y = r.GetY1(); y < r.GetY2(); ++y)
        for (int x = r.GetX1(); x < r.GetX2(); ++x) {
            CCell* cell = GetCell(x, y);
            cell->SetBrushFill(fill);
            cell->SetBrushTransparency(transparency);
        }
    m_bChanged = true;
}

void CTable::SetBorder(const CRange& range, int apply, const VorelGDI::CFill* fill, const VorelGDI::CLineStyle* style)
{
    const VorelGDI::CFill* fills[6] = {fill, fill, fill, fill, fill, fill};
    const VorelGDI::CLineStyle* styles[6] = {style, style, style, style, style, style};
    SetBorder(range, apply, fills, styles);
}

void CTable::SetBorder(const CRange& range, int apply, const VorelGDI::CFill* const fills[6],
                       const VorelGDI::CLineStyle* const styles[6])
{
    // The six positions and the border of the cell each one sets.
    struct Position
    {
        int bit;
        int side;
    };
    static constexpr Position positions[6] = {{BorderApply::Left, 0},           {BorderApply::Top, 1},
                                              {BorderApply::Right, 3},          {BorderApply::Bottom, 2},
                                              {BorderApply::InnerVertical, 0}, {BorderApply::InnerHorizontal, 1}};
    CRange r = range;
    r.Clip(GetCellRange());
    for (int y = r.GetY1(); y < r.GetY2(); ++y)
        for (int x = r.GetX1(); x < r.GetX2(); ++x) {
            // GetBorderApply tells which positions this cell has in the block, and apply which are
            // wanted. Several can match, so one cell may set more than one border. Inner lines are
            // written as a left or top border.
            const int kinds = r.GetBorderApply(x, y) & apply;
            CCell* cell = GetCell(x, y);
            for (int p = 0; p < 6; ++p)
                if (kinds & positions[p].bit) {
                    CCellBorder& border = cell->GetBorder(positions[p].side);
                    border.SetPenFill(fills[p]);
                    border.SetLineStyle(styles[p]);
                }
        }
    m_bChanged = true;
}

void CTable::MarkDirty(CCell& cell)
{
    if (std::find(m_dirty.begin(), m_dirty.end(), &cell) == m_dirty.end())
        m_dirty.push_back(&cell);
    m_bChanged = true;
}

void CTable::OnFormulaChanged(CCell& cell)
{
    m_bReadersStale = true;
    OnCellTextChanged(cell);
}

void CTable::OnCellTextChanged(CCell& cell)
{
    if (std::find(m_valueChanged.begin(), m_valueChanged.end(), &cell) == m_valueChanged.end())
        m_valueChanged.push_back(&cell);
    MarkDirty(cell);
}

// m_readers also holds pointers to the cell. It is only marked stale here, since
// RefreshChangedCells rebuilds it before looking anything up.
void CTable::ForgetCell(const CCell* cell)
{
    m_dirty.erase(std::remove(m_dirty.begin(), m_dirty.end(), cell), m_dirty.end());
    m_valueChanged.erase(std::remove(m_valueChanged.begin(), m_valueChanged.end(), cell), m_valueChanged.end());
    m_bReadersStale = true;
}

// delta is the number of lines inserted, or negative for lines deleted. A formula that Adjust
// altered takes its text from the expression and is queued for evaluation.
void CTable::OnGridChanged(bool columns, int position, int delta)
{
    for (auto& cell : m_cells)
        if (cell->m_expression && cell->m_expression->Adjust(columns, position, delta)) {
            cell->m_formula = cell->m_expression->GetText();
            OnCellTextChanged(*cell);
        }
    m_bReadersStale = true;
}

CValue CTable::GetCellValue(int x, int y) const
{
    // Closing places count as outside here, unlike in GetCell. A formula cell hands out its stored
    // value without evaluating, so RefreshChangedCells must evaluate it before the cells that read
    // it.
    if (x < 0 || y < 0 || x >= GetColumnCount() || y >= GetRowCount())
        return CValue::Error(CString(u"#REF!"));
    const CCell* cell = GetCell(x, y);
    if (cell->ContainsExpression())
        return cell->m_value;
    return ValueOfText(cell->GetText());
}

CValue CTable::ValueOfText(const CString& text)
{
    if (text.IsEmpty())
        return CValue();
    double number = 0;
    if (CTableFormatter::ParseInput(text, number))
        return CValue::Number(number);
    return CValue::String(text);
}

// Maps each cell to the formulas that read it. Overlapping references can list a formula twice
// under one cell, which does no harm because the search takes each formula only once.
void CTable::RebuildReaders()
{
    m_readers.clear();
    const CRange grid = GetCellRange();
    for (auto& cell : m_cells) {
        if (!cell->m_expression)
            continue;
        for (CRange r : cell->m_expression->GetReferences()) {
            r.Clip(grid);
            for (int y = r.GetY1(); y < r.GetY2(); ++y)
                for (int x = r.GetX1(); x < r.GetX2(); ++x)
                    m_readers[GetCell(x, y)].push_back(cell.get());
        }
    }
    m_bReadersStale = false;
}

void CTable::RefreshChangedCells()
{
    m_nEvaluations = 0;
    if (m_valueChanged.empty())
        return;
    if (m_bReadersStale)
        RebuildReaders();
    // Every formula reached from the changed cells through its readers.
    std::vector<CCell*> affected;
    std::unordered_map<const CCell*, int> index;
    std::vector<CCell*> work;
    work.swap(m_valueChanged);
    // Gives a formula cell its index the first time it is met. False for cells already met also
    // ends the search on circular references.
    auto reach = [&](CCell* cell) {
        if (cell->m_expression && index.emplace(cell, int(affected.size())).second) {
            affected.push_back(cell);
            return true;
        }
        return false;
    };
    for (CCell* cell : work)
        reach(cell);
    // work grows while it is read, so it is walked by index. If A1 changes, B1 is =A1 and C1 is
    // =B1, work becomes A1, B1, C1 and affected holds B1 and C1; plain A1 needs no evaluation.
    for (size_t i = 0; i < work.size(); ++i) {
        const auto it = m_readers.find(work[i]);
        if (it == m_readers.end())
            continue;
        for (CCell* reader : it->second)
            if (reach(reader))
                work.push_back(reader);
    }
    // Strongly connected parts among them, each after those it reads
    // (Tarjan's order), without recursion so long chains cannot overflow.
    const int n = int(affected.size());
    std::vector<std::vector<int>> reads(static_cast<size_t>(n));
    const CRange grid = GetCellRange();
    // Only reads within the affected set count: the rest already have their final values.
    for (int i = 0; i < n; ++i)
        for (CRange r : affected[size_t(i)]->m_expression->GetReferences()) {
            r.Clip(grid);
            for (int y = r.GetY1(); y < r.GetY2(); ++y)
                for (int x = r.GetX1(); x < r.GetX2(); ++x)
                    if (const auto it = index.find(GetCell(x, y)); it != index.end())
                        reads[size_t(i)].push_back(it->second);
        }
    // order is -1 until a cell is met; low is the earliest order it is known to reach among cells
    // on the stack.
    std::vector<int> order(size_t(n), -1), low(size_t(n), 0), stack;
    std::vector<bool> onStack(size_t(n), false);
    int counter = 0;
    auto evaluate = [&](const std::vector<int>& part) {
        // A part of several cells reads itself in a ring; a single cell is circular only if it is
        // among its own reads.
        const bool circular = part.size() > 1 ||
                              std::find(reads[size_t(part[0])].begin(), reads[size_t(part[0])].end(), part[0]) !=
                                  reads[size_t(part[0])].end();
        for (int i : part) {
            CCell* cell = affected[size_t(i)];
            // Circular cells get the error without being evaluated. Cells that merely read them
            // are evaluated later and see it as a value.
            const CValue value = circular ? CValue::Error(CString(u"#CIRC!"))
                                          : cell->m_expression->Evaluate(
                                                [this](int x, int y) { return GetCellValue(x, y); });
            ++m_nEvaluations;
            cell->SetValue(value, cell->GetShownText(value));
        }
    };
    for (int start = 0; start < n; ++start) {
        if (order[size_t(start)] >= 0)
            continue;
        std::vector<std::pair<int, size_t>> frames{{start, 0}};
        order[size_t(start)] = low[size_t(start)] = counter++;
        stack.push_back(start);
        onStack[size_t(start)] = true;
        while (!frames.empty()) {
            // v and next refer into frames. The push_back below may move its storage, so next is
            // advanced before it and neither is used after.
            auto& [v, next] = frames.back();
            if (next < reads[size_t(v)].size()) {
                const int w = reads[size_t(v)][next++];
                if (order[size_t(w)] < 0) {
                    order[size_t(w)] = low[size_t(w)] = counter++;
                    stack.push_back(w);
                    onStack[size_t(w)] = true;
                    frames.push_back({w, 0});
                } else if (onStack[size_t(w)]) {
                    low[size_t(v)] = std::min(low[size_t(v)], order[size_t(w)]);
                }
                continue;
            }
            // Copied out because v dies with the frame.
            const int done = v;
            frames.pop_back();
            if (!frames.empty())
                low[size_t(frames.back().first)] = std::min(low[size_t(frames.back().first)], low[size_t(done)]);
            // Equal numbers mean nothing earlier is reached, so the stack down to this cell is one
            // complete part, and what it reads elsewhere is already evaluated. With A1 as =B1 and
            // B1 as =A1, B1 gets low 0, hands it to A1, and both leave together as a circular
            // part.
            if (low[size_t(done)] == order[size_t(done)]) {
                std::vector<int> part;
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[size_t(w)] = false;
                    part.push_back(w);
                } while (w != done);
                evaluate(part);
            }
        }
    }
}

void CTable::ComposeCell(CCell& cell)
{
    if (!cell.IsHiddenEdgeCell() && !cell.IsBrokenInto())
        cell.ReCompose();
}

void CTable::RefreshRows()
{
    if (m_bSuppressRefresh || IsEmpty())
        return;
    const int grewY = AllowForGrowthY(0, GetRowCount());
    const int grewX = AllowForGrowthX(0, GetColumnCount());
    if (grewX == 0 && grewY == 0)
        return;
    // Cells whose box grew lay their text out in it again.
    for (auto& cell : m_cells)
        if (Story::CLayout* layout = cell->GetLayout(); layout && !layout->IsComposed())
            ComposeCell(*cell);
    OnGrown();
}

void CTable::CopyFrom(const CTable& other)
{
    if (&other == this)
        return;
    // The clones are made before this table gives up its own cells.
    Cells cells;
    cells.reserve(other.m_cells.size());
    for (const auto& cell : other.m_cells)
        cells.push_back(cell->Clone());
    for (auto& cell : m_cells) {
        cell->DropContent();
        cell->m_pTable = nullptr;
    }
    m_stored = other.m_stored;
    m_cells = std::move(cells);
    m_target = other.m_target;
    m_nPrecision = other.m_nPrecision;
    m_bSuppressRefresh = other.m_bSuppressRefresh;
    m_bTempStories = other.m_bTempStories;
    m_dirty.clear();
    m_valueChanged.clear();
    m_bReadersStale = true;
    const int columns = GetColumnCount();
    for (size_t i = 0; i < m_cells.size(); ++i) {
        CCell& cell = *m_cells[i];
        cell.m_pTable = this;
        cell.m_x = int(i) % (columns + 1);
        cell.m_y = int(i) / (columns + 1);
        if (cell.GetStory())
            cell.MakeContent();
    }
}

void CTable::Recompose(const CSelection* selection)
{
    m_dirty.clear();
    if (!selection) {
        for (auto& cell : m_cells)
            ComposeCell(*cell);
    } else {
        // Grown so that the first cell of each merged area, the one ComposeCell does not pass
        // over, is included. The selection's current cell plays no part.
        const CRange r = GrowToBroken(selection->GetRange());
        for (int y = r.GetY1(); y < r.GetY2(); ++y)
            for (int x = r.GetX1(); x < r.GetX2(); ++x)
                ComposeCell(*GetCell(x, y));
    }
    RefreshRows();
}

void CTable::Uncompose()
{
    for (auto& cell : m_cells)
        cell->Uncompose();
}

void CTable::SetComposeTarget(Story::ComposeTarget::Type target, int precision)
{
    m_target = target;
    m_nPrecision = precision;
    for (auto& cell : m_cells)
        if (Story::CLayout* layout = cell->GetLayout())
            layout->SetComposeTarget(target, precision);
}

void CTable::SetSuppressRefresh(bool suppress, bool refresh)
{
    m_bSuppressRefresh = suppress;
    if (!suppress && refresh)
        RefreshRows();
}

void CTable::SetTempStories(bool temporary)
{
    m_bTempStories = temporary;
    for (auto& cell : m_cells)
        if (Story::CStory* story = cell->GetStory())
            story->SetIsTemporary(temporary);
}

void CTable::OnChangeStory(const Story::CChangeStoryEvent& event)
{
    CCell* cell = GetCell(event.GetStory());
    if (!cell)
        return;
    // A formula cell's story shows its result, so a change there only needs layout. Taken as
    // input, the result would replace the formula.
    if (cell->ContainsExpression()) {
        MarkDirty(*cell);
        return;
    }
    // Typed text is the cell's new input: text starting with '=' becomes
    // its formula, and formulas reading the cell see the new text. While
    // characters are being typed the formula is not complete yet: the
    // editor commits it when the cell is left.
    const CString text = cell->GetText();
    if (CExpression::IsExpression(text) && !m_bSuppressRefresh)
        cell->SetText(text);
    else
        OnCellTextChanged(*cell);
}

// Formulas come before layout because results change the text to be laid out. The old list is
// swapped out first, so cells marked during evaluation gather in m_dirty for the second loop.
// Growth comes last, as it depends on the layouts.
void CTable::NotifyCommandEnd()
{
    std::vector<CCell*> dirty;
    dirty.swap(m_dirty);
    RefreshChangedCells();
    for (CCell* cell : dirty)
        if (cell->m_pTable == this)
            ComposeCell(*cell);
    for (CCell* cell : m_dirty)
        if (cell->m_pTable == this)
            ComposeCell(*cell);
    m_dirty.clear();
    RefreshRows();
    m_bChanged = false;
}

void CTable::SetTableFormat(const TableFormat* format, bool apply)
{
    m_stored.m_format.CopyFrom(format);
    if (apply && m_stored.m_format)
        m_stored.m_format->ApplyTo(*this);
    m_bChanged = true;
}

void CTable::ReformatKeepingLocal(const TableFormat* format)
{
    // Cloned before CopyFrom overwrites it: ApplyTo is given the old format as well, or null if
    // there was none.
    std::unique_ptr<TableFormat> previous(m_stored.m_format ? m_stored.m_format->Clone() : nullptr);
    m_stored.m_format.CopyFrom(format);
    if (m_stored.m_format)
        m_stored.m_format->ApplyTo(*this, previous.get());
    m_bChanged = true;
}

void CTable::Clear(const CRange& range, int what)
{
    CRange r = range;
    r.Clip(GetCellRange());
    for (int y = r.GetY1(); y < r.GetY2(); ++y)
        for (int x = r.GetX1(); x < r.GetX2(); ++x) {
            CCell* cell = GetCell(x, y);
            if (what & PasteCell::Text)
                cell->SetText(CString());
            if (what & PasteCell::Format) {
                CCell blank;
                cell->Paste(&blank, CCell::PasteFormat);
            }
        }
    m_bChanged = true;
}

void CTable::Fill(const CRange& range, bool down)
{
    CRange r = range;
    r.Clip(GetCellRange());
    for (int y = r.GetY1(); y < r.GetY2(); ++y)
        for (int x = r.GetX1(); x < r.GetX2(); ++x) {
            // Filling down takes the block's first row as source, otherwise its first column:
            // B2:B4 filled down pastes B2 into B3 and B4. The source itself is skipped.
            const CCell* source = down ? GetCell(x, r.GetY1()) : GetCell(r.GetX1(), y);
            CCell* cell = GetCell(x, y);
            if (cell != source)
                cell->Paste(source, CCell::PasteAll);
        }
    m_bChanged = true;
}

// order[i] names the old line that moves to place i, and must list each line once. first and end
// limit the other direction, end exclusive. The checks come before any change, so false means
// nothing moved.
bool CTable::Reorder(const std::vector<int>& order, int first, int end, bool rows)
{
    const int count = rows ? GetRowCount() : GetColumnCount();
    const int across = rows ? GetColumnCount() : GetRowCount();
    if (first < 0 || end > across || first > end || int(order.size()) != count)
        return false;
    std::vector<bool> seen(order.size(), false);
    for (int old : order) {
        if (old < 0 || old >= count || seen[size_t(old)])
            return false;
        seen[size_t(old)] = true;
    }
    // The whole band is tested, over all lines, because carrying cells out of a merged area would
    // tear it.
    const CRange block = rows ? CRange(first, 0, end, count) : CRange(0, first, count, end);
    if (ContainsBrokenCell(block))
        return false;
    // Text and format move; the grid lines and the borders between stay.
    const auto at = [&](int line, int j) { return rows ? GetCell(j, line) : GetCell(line, j); };
    // A later line may still need a cell that has been overwritten, so everything is cloned first.
    std::vector<Kernel::CPtr<CCell>> copies;
    for (int i = 0; i < count; ++i)
        for (int j = first; j < end; ++j)
            copies.push_back(at(i, j)->Clone());
    const int width = end - first;
    for (int i = 0; i < count; ++i) {
        if (order[size_t(i)] == i)
            continue;
        for (int j = first; j < end; ++j) {
            // With order {2, 0, 1}, first = 1 and end = 3, row 0 column 2 reads copy 2 * 2 + 1 =
            // 5, which is old row 2, column 2.
            const CCell* source = copies[size_t(order[size_t(i)]) * size_t(width) + size_t(j - first)].get();
            CCell* cell = at(i, j);
            // Pasting everything would bring the source's borders along, so the left and top ones
            // are copied and put back.
            const CCellBorder borders[2] = {cell->GetBorder(0), cell->GetBorder(1)};
            cell->Paste(source, CCell::PasteAll);
            cell->GetBorder(0) = borders[0];
            cell->GetBorder(1) = borders[1];
        }
    }
    return true;
}

bool CTable::SetOrder(const std::vector<int>& order, int first, int end)
{
    return Reorder(order, first, end, true);
}

bool CTable::SetColumnOrder(const std::vector<int>& order, int first, int end)
{
    return Reorder(order, first, end, false);
}

} // namespace Table
