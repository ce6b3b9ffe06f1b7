// Tables: a table object whose cells take the table's text.
#include "import/html/WebImportHtml.h"

#include <algorithm>

#include "document/DornelDoc.h"
#include "model/tables/CTableProxy.h"
#include "model/tables/TableObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/geom/V2DLtTranslate.h"
#include "platform/story/text/CStory.h"
#include "platform/table/CCell.h"

namespace
{
// A table of the walk is never larger than this many cells either way.
constexpr int kMaxCells = 1000;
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

void WebImportHtml::CreateRow(HtmlTableHandle handle, const HtmlRowInfo&)
{
    auto it = m_tables.find(handle);
    if (it == m_tables.end())
        return;
    ++it->second.row;
    it->second.column = 0;
}

void WebImportHtml::CreateCell(HtmlTableHandle handle, const HtmlCellInfo& cell)
{
    auto it = m_tables.find(handle);
    if (it == m_tables.end())
        return;
    OpenTable& open = it->second;
    Table::CCell* target = nullptr;
    CTableProxy* grid = open.table->GetTable();
    if (grid && open.row >= 0 && open.row < grid->GetRowCount() && open.column < grid->GetColumnCount())
        target = grid->GetCell(open.column, open.row);
    open.cell = target ? target->GetStory() : nullptr;
    open.column += std::max(1, cell.columnSpan);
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
    m_tables.erase(it);
    table->Recompose();
    Insert(table);
}
