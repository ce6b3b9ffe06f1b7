/*
 * Links the text layout of a table cell to the table object that shows it. The object is reached
 * from the cell through its table's frame, and redraws, preview refreshes and growth for text are
 * passed on to it.
 */
#include "model/tables/TableLayout.h"

#include "model/tables/TableObject.h"
#include "platform/geom/V2DLtGeneral.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

IMPLEMENT_DYNAMIC(TableLayout, BaseLayout)

namespace {
constexpr int kEffectsPreviewDelay = 500;
} // namespace

TableObject* TableLayout::GetTableObject() const
{
    // The result is null when the cell, its table or a frame of the right class is lacking, so
    // callers test it.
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
    // A copy, since the cell's transform changes the rectangle in place.
    RECT area = rect;
    m_pCell->GetTransform().ApplyTo(area);
    InvalidateObjectArea(view, object, CRect(area));
}

void TableLayout::OnUncompose()
{
    // Layer effects are drawn from a picture of the object with its text.
    if (TableObject* object = GetTableObject(); object && object->HasEnabledEffects())
        object->InvalidatePreview(kEffectsPreviewDelay);
    BaseLayout::OnUncompose();
}

void TableLayout::OnComposed(Story::CColumn* column)
{
    // The base class handles the column before the overflow tests below are made.
    BaseLayout::OnComposed(column);
    TableObject* object = GetTableObject();
    if (!object || !m_pCell)
        return;
    if (object->HasEnabledEffects())
        object->InvalidatePreview(kEffectsPreviewDelay);
    // The cell's own measuring composes in boxes of its choosing.
    if (!m_pCell->IsComposing() && (IsOverflowed() || IsOverset()))
        object->GrowForText(this);
}
