#include "model/tables/TableCellProxy.h"

#include "model/tables/TableObject.h"
#include "platform/table/CTable.h"

#include <array>

namespace {

// Code placements of a cell: before it, in its style, in its tag, after it.
constexpr std::array<int, 4> kCellPlacements{6847, 6848, 6849, 6850};

} // namespace

TableCellProxy::TableCellProxy(Table::CTable* table) : Table::CCell(table)
{
    SetDefaultAnnotations(kCellPlacements);
}

Kernel::CPtr<Table::CCell> TableCellProxy::Clone() const
{
    return Kernel::CPtr<Table::CCell>(new TableCellProxy(*this));
}

TableObject* TableCellProxy::GetTableObject() const
{
    return GetTable() ? dynamic_cast<TableObject*>(GetTable()->GetFrame()) : nullptr;
}

Story::CFrame* TableCellProxy::GetParentFrame() const
{
    return static_cast<Story::CFrame*>(static_cast<TextObject*>(GetTableObject()));
}

CString TableCellProxy::GetDisplayName() const
{
    const CString tag = Table::CTable::GetTag(GetX(), GetY());
    if (!GetTable() || GetTable()->GetName().IsEmpty())
        return tag;
    CString name = GetTable()->GetName();
    name += u" ";
    name += tag;
    return name;
}

void TableCellProxy::GetAnnotationOwnerDescription(CString& text) const
{
    text = GetDisplayName();
}
