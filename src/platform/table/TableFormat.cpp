#include "platform/table/TableFormat.h"

#include <QUuid>

#include <algorithm>

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

namespace Table {

namespace {
CString NewGuid()
{
    return CString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
}
constexpr int kDesignations = Designation::LastColumn + 1;
} // namespace

TableFormat::TableFormat(const CString& name) : m_strName(name), m_strGuid(NewGuid()), m_cellFormats(kDesignations)
{
}

TableFormat* TableFormat::CreateBasedOn(const CString& name) const
{
    TableFormat* format = Clone();
    format->m_strName = name;
    format->m_strGuid = NewGuid();
    format->m_bProtected = false;
    return format;
}

void TableFormat::SetHeaderFooterRows(int header, int footer)
{
    m_nHeaderRows = std::max(header, 0);
    m_nFooterRows = std::max(footer, 0);
}

const CellFormat& TableFormat::GetCellFormat(int designation) const
{
    if (designation < 0 || designation >= kDesignations)
        designation = Designation::Body;
    return m_cellFormats[size_t(designation)];
}

void TableFormat::SetCellFormat(int designation, const CellFormat& format)
{
    if (designation >= 0 && designation < kDesignations)
        m_cellFormats[size_t(designation)] = format;
}

void TableFormat::ApplyTo(CTable& table) const
{
    const int rows = table.GetRowCount();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            CCell* cell = table.GetCell(x, y);
            int designation = Designation::Body;
            if (y < m_nHeaderRows)
                designation = Designation::Header;
            else if (y >= rows - m_nFooterRows)
                designation = Designation::Footer;
            cell->SetDesignation(designation);
            GetCellFormat(designation).ApplyTo(*cell);
        }
}

} // namespace Table
