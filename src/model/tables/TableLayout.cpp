#include "model/tables/TableLayout.h"

#include "model/tables/TableObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

IMPLEMENT_DYNAMIC(TableLayout, BaseLayout)

TableObject* TableLayout::GetTableObject() const
{
    Table::CTable* table = m_pCell ? m_pCell->GetTable() : nullptr;
    return table ? dynamic_cast<TableObject*>(table->GetFrame()) : nullptr;
}

DrawObject* TableLayout::GetObjectForColumn(Story::CColumn*, void*)
{
    return GetTableObject();
}

void TableLayout::InvalidateColumnArea(void* view, int, int, Story::CColumn*, const CRect& rect)
{
    TableObject* object = GetTableObject();
    if (!object || !m_pCell)
        return;
    RECT area = rect;
    m_pCell->GetTransform().ApplyTo(area);
    InvalidateObjectArea(view, object, CRect(area));
}

void TableLayout::OnComposed(Story::CColumn* column)
{
    BaseLayout::OnComposed(column);
    // The cell's own measuring composes in boxes of its choosing.
    if (!m_pCell || m_pCell->IsComposing() || !(IsOverflowed() || IsOverset()))
        return;
    if (TableObject* object = GetTableObject())
        object->GrowForText(this);
}
