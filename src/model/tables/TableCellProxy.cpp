#include "model/tables/TableCellProxy.h"

#include "model/tables/TableObject.h"
#include "model/webinfo/NodeAnnotations.h"
#include "platform/table/CTable.h"

#include <array>

namespace {

// Code placements of a cell: before it, in its style, in its tag, after it.
constexpr std::array<int, 4> kCellPlacements{6847, 6848, 6849, 6850};

NodeAnnotations::Describe DescriptionOf(const TableCellProxy& cell)
{
    return [&cell](CString& text) { text = cell.GetDisplayName(); };
}

} // namespace

// A cell is no node of the document's tree: its part leads to no node.
TableCellProxy::TableCellProxy(Table::CTable* table)
    : Table::CCell(table), m_pAnnotations(std::make_unique<NodeAnnotations>(DescriptionOf(*this), nullptr))
{
    m_pAnnotations->SetDefaultAnnotations(kCellPlacements);
}

TableCellProxy::TableCellProxy(const TableCellProxy& other)
    : Table::CCell(other),
      m_pAnnotations(std::make_unique<NodeAnnotations>(*other.m_pAnnotations, DescriptionOf(*this), nullptr))
{
}

TableCellProxy::~TableCellProxy() = default;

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
