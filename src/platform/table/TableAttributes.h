#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/ClonePtr.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/table/CColPos.h"
#include "platform/table/TableFormat.h"

class CArchive;
class PropertyExchange;
template <typename Owner> class AttributeTable;

namespace Table {

// What a table stores apart from its cells: its name, the document units
// per inch of its positions, its column and row lines, and the auto-format
// it was given. Both stored forms of a table begin with it.
class TableAttributes : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(TableAttributes)

public:
    TableAttributes() = default;
    TableAttributes(const TableAttributes&) = default;
    TableAttributes& operator=(const TableAttributes&) = default;
    TableAttributes(TableAttributes&&) noexcept = default;
    TableAttributes& operator=(TableAttributes&&) noexcept = default;
    ~TableAttributes() override = default;

    // Name, unit and lines (the format has no archive form); a read whose
    // unit is not positive or whose lines break the table's limits throws
    // CArchiveException and leaves the attributes as they were.
    void Serialize(CArchive& ar) override;
    // "Name", "Unit", "ColumnLines" and "RowLines" (numbers separated by
    // commas), then the format in a "TableFormat" child. A read starts from
    // the defaults and moves in only when every value is accepted.
    bool ExchangeProperties(PropertyExchange& ex) override;

    static const AttributeTable<TableAttributes>& GetAttributeTable();

    CString m_strName;
    int m_nUnit = 72000;
    CColPos m_posX;
    CColPos m_posY;
    Kernel::ClonePtr<TableFormat> m_format;
};

} // namespace Table
