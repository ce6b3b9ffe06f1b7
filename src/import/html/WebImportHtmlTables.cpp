// Tables: a table object whose cells take the table's text.
#include "import/html/WebImportHtml.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/gdi/fills/CFillSolid.h"
#include "platform/gdi/lines/CLineStyleSolid.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "platform/table/BorderApply.h"
#include "platform/story/layout/VAlignTypes.h"
#include "platform/table/CCell.h"
#include "platform/table/CRange.h"

namespace
{
// A table of the walk is never larger than this many cells either way.
constexpr int kMaxCells = 1000;
// Sizes the page states are taken up to this many pixels.
constexpr int kMaxPixels = 100000;
// A column or row whose size the page leaves open, when the stated ones
// already fill the table.
constexpr int kFallbackColumnWidth = 72000;
constexpr int kFallbackRowHeight = 15000;

// Lines the page gives no size share what the given ones leave of the
// total; every line is at least its minimum.
template <typename Minimum, typename Set>
void SizeLines(const std::vector<int>& given, int count, int total, int fallback, Minimum minimum, Set set)
{
    long long stated = 0;
    int open = 0;
    for (int i = 0; i < count; ++i) {
        const int size = i < int(given.size()) ? given[i] : 0;
        stated += size;
        open += size <= 0 ? 1 : 0;
    }
    const long long rest = total - stated;
    const int share = open > 0 && rest > 0 ? int(rest / open) : fallback;
    for (int i = 0; i < count; ++i) {
        const int size = i < int(given.size()) && given[i] > 0 ? given[i] : share;
        set(i, std::max(size, minimum(i)));
    }
}

// Inner lines are a pixel wide; outer ones the border width.
constexpr int kLineUnits = 1000;

// The outer sides a frame code draws (BorderApply bits).
int FrameSides(int frameCode)
{
    using namespace Table::BorderApply;
    switch (frameCode) {
    case 0:
        return None;
    case 1:
        return Top;
    case 2:
        return Bottom;
    case 5:
        return Top | Bottom;
    case 6:
        return Left;
    case 7:
        return Right;
    case 8:
        return Left | Right;
    default:
        return Top | Left | Right | Bottom;
    }
}

// The inner lines a rules code draws (BorderApply bits).
int RuleLines(int rulesCode)
{
    using namespace Table::BorderApply;
    switch (rulesCode) {
    case 1:
        return InnerHorizontal;
    case 2:
    case 3:
        return None;
    case 4:
        return InnerVertical;
    default:
        return InnerHorizontal | InnerVertical;
    }
}

// A bordered table's outer sides and inner lines; the lines it does not
// draw are cleared, as the page shows none there.
void ApplyBorders(Table::CTable& cells, const TableInfo& info)
{
    if (info.borderWidth <= 0)
        return;
    const int drawn = FrameSides(info.frameCode) | RuleLines(info.rulesCode);
    const VorelGDI::CFillSolid colour(info.borderColour);
    const VorelGDI::CFillSolid light(info.lightColour);
    const VorelGDI::CFillSolid dark(info.darkColour);
    VorelGDI::CLineStyleSolid outer;
    outer.SetWidth(info.borderWidth * kLineUnits);
    VorelGDI::CLineStyleSolid inner;
    inner.SetWidth(kLineUnits);
    const VorelGDI::CFill* top = info.hasLightColour ? &light : &colour;
    const VorelGDI::CFill* bottom = info.hasDarkColour ? &dark : &colour;
    // Left, top, right, bottom, inner vertical, inner horizontal.
    const VorelGDI::CFill* fills[6] = {top, top, bottom, bottom, &colour, &colour};
    const VorelGDI::CLineStyle* styles[6] = {&outer, &outer, &outer, &outer, &inner, &inner};
    using namespace Table::BorderApply;
    const int bits[6] = {Left, Top, Right, Bottom, InnerVertical, InnerHorizontal};
    for (int i = 0; i < 6; ++i)
        if (!(drawn & bits[i])) {
            fills[i] = nullptr;
            styles[i] = nullptr;
        }
    cells.SetBorder(cells.GetCellRange(), All, fills, styles);
}
} // namespace

HtmlTableHandle WebImportHtml::CreateTable(std::unique_ptr<TableInfo> info)
{
    if (!info || info->rowCount <= 0 || info->columnCount <= 0)
        return nullptr;
    CloseTextFrame();
    const int rows = std::min(info->rowCount, kMaxCells);
    const int columns = std::min(info->columnCount, kMaxCells);
    auto* table = new TableObject;
    const CRect& box = info->box;
    table->SetSize(CSize(std::max<LONG>(columns * 20, box.Width()) * kUnitsPerPixel,
                         std::max<LONG>(rows * 10, box.Height()) * kUnitsPerPixel));
    table->InitTable(m_document, rows, columns, false);
    table->SetTransform(V2DLtGeneral(V2DLtTranslate(std::max<LONG>(0, box.left) * kUnitsPerPixel,
                                                    std::max<LONG>(0, box.top) * kUnitsPerPixel)));
    OpenTable& open = m_tables[table];
    open.table = table;
    open.info = std::move(info);
    return table;
}

void WebImportHtml::CreateRow(HtmlTableHandle handle, const HtmlRowInfo& row)
{
    auto it = m_tables.find(handle);
    if (it == m_tables.end())
        return;
    ++it->second.row;
    it->second.column = 0;
    it->second.info->rowHeights.push_back(std::clamp(row.height, 0, kMaxPixels) * kUnitsPerPixel);
}

void WebImportHtml::CloseRow(HtmlTableHandle handle)
{
    auto it = m_tables.find(handle);
    if (it == m_tables.end())
        return;
    OpenTable& open = it->second;
    if (open.column > 0 || open.row < 0)
        return;
    // A row without cells, that no span covers, is no row of the table
    // (the walk does not count it): the next row takes its place.
    CTableProxy* grid = open.table->GetTable();
    for (int x = 0; grid && open.row < grid->GetRowCount() && x < grid->GetColumnCount(); ++x)
        if (const Table::CCell* cell = grid->GetCell(x, open.row); cell && cell->IsBrokenInto())
            return;
    if (!open.info->rowHeights.empty())
        open.info->rowHeights.pop_back();
    --open.row;
}

void WebImportHtml::CreateCell(HtmlTableHandle handle, const HtmlCellInfo& cell)
{
    auto it = m_tables.find(handle);
    if (it == m_tables.end())
        return;
    OpenTable& open = it->second;
    open.cell = nullptr;
    CTableProxy* grid = open.table->GetTable();
    if (!grid || open.row < 0 || open.row >= kMaxCells)
        return;
    // Places an earlier row's span already covers are skipped.
    while (open.column < grid->GetColumnCount() && open.row < grid->GetRowCount()) {
        const Table::CCell* covered = grid->GetCell(open.column, open.row);
        if (!covered || !covered->IsBrokenInto())
            break;
        ++open.column;
    }
    const int columnSpan = std::clamp(cell.columnSpan, 1, kMaxCells);
    const int rowSpan = std::clamp(cell.rowSpan, 1, kMaxCells);
    const int right = std::min(open.column + columnSpan, kMaxCells);
    const int bottom = std::min(open.row + rowSpan, kMaxCells);
    if (open.column >= right) {
        open.column += columnSpan;
        return;
    }
    // The grid grows to what the cells need.
    if (right > grid->GetColumnCount())
        grid->InsX(right - grid->GetColumnCount(), grid->GetColumnCount());
    if (bottom > grid->GetRowCount())
        grid->InsY(bottom - grid->GetRowCount(), grid->GetRowCount());
    if (right - open.column > 1 || bottom - open.row > 1)
        grid->SetRangeBreaks(Table::CRange(open.column, open.row, right, bottom), true);
    Table::CCell* target = grid->GetCell(open.column, open.row);
    if (target) {
        if (cell.hasBackground) {
            const VorelGDI::CFillSolid fill(cell.background);
            target->SetBrushFill(&fill);
        } else {
            target->SetBrushFill(nullptr);
        }
        const int padding = std::clamp(open.info->padding, 0, kMaxCells) * kUnitsPerPixel;
        const auto margin = [padding](int pixels) { return std::max(std::clamp(pixels, 0, kMaxCells) * kUnitsPerPixel, padding); };
        target->SetMargin(CRect(margin(cell.marginLeft), margin(cell.marginTop), margin(cell.marginRight),
                                margin(cell.marginBottom)));
        // A cell without a vertical alignment is centred, as a page shows it.
        target->SetVAlignType(cell.verticalAlignment == 1   ? Story::VAlign::Top
                              : cell.verticalAlignment == 3 ? Story::VAlign::Bottom
                                                            : Story::VAlign::Center);
        open.cell = target->GetStory();
    }
    // The widths cells state, by the column they state it for.
    std::vector<int>& widths = open.info->columnWidths;
    if (int(widths.size()) < grid->GetColumnCount())
        widths.resize(grid->GetColumnCount(), 0);
    // The walk states each width for the cell's own column.
    const int column = std::min(open.column, int(widths.size()) - 1);
    const int width = std::max(std::clamp(cell.width, 0, kMaxPixels) * kUnitsPerPixel, widths[column]);
    if (columnSpan == 1)
        widths[column] = width;
    open.column += columnSpan;
}

void WebImportHtml::CloseCell(HtmlTableHandle handle)
{
    auto it = m_tables.find(handle);
    if (it != m_tables.end())
        it->second.cell = nullptr;
}

void WebImportHtml::CloseTable(HtmlTableHandle handle)
{
    auto it = m_tables.find(handle);
    if (it == m_tables.end())
        return;
    TableObject* table = it->second.table;
    // A table with nothing in its cells is dropped.
    bool empty = true;
    if (CTableProxy* cells = table->GetTable())
        for (int y = 0; y < cells->GetRowCount() && empty; ++y)
            for (int x = 0; x < cells->GetColumnCount() && empty; ++x)
                if (const Table::CCell* cell = cells->GetCell(x, y); cell && !cell->GetText().IsEmpty())
                    empty = false;
    if (empty) {
        m_tables.erase(it);
        delete table;
        return;
    }
    std::unique_ptr<TableInfo> info = std::move(it->second.info);
    m_tables.erase(it);
    CTableProxy* cells = table->GetTable();
    if (cells && info)
        ApplyBorders(*cells, *info);
    table->Recompose();
    Insert(table);
    if (!cells || !info)
        return;
    // The cells' text is laid out only once the table is on its page.
    table->Recompose();
    const CRect& box = info->box;
    SizeLines(
        info->columnWidths, cells->GetColumnCount(), std::clamp<LONG>(box.Width(), 0, kMaxPixels) * kUnitsPerPixel,
        kFallbackColumnWidth, [cells](int x) { return cells->GetMinColWidth(x); },
        [cells](int x, int width) { cells->SetColWidth(x, width); });
    table->Recompose();
    SizeLines(
        info->rowHeights, cells->GetRowCount(), std::clamp<LONG>(box.Height(), 0, kMaxPixels) * kUnitsPerPixel,
        kFallbackRowHeight, [cells](int y) { return cells->GetMinRowHeight(y); },
        [cells](int y, int height) { cells->SetRowHeight(y, height); });
    table->OnTableGrown();
    table->Recompose();
}
