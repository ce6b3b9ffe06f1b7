#include "platform/table/TableFormat.h"

#include <QUuid>

#include <algorithm>

#include "platform/table/CCell.h"
#include "platform/table/CTable.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/kernel/PropertyValues.h"

namespace Table {

namespace {
CString NewGuid()
{
    return CString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
}
constexpr int kDesignations = Designation::LastColumn + 1;
constexpr int kCalendarDesignations = Designation::LastCalendar + 1;
} // namespace

TableFormat::TableFormat(const CString& name) : TableFormat(name, NewGuid()) {}

TableFormat::TableFormat(const CString& name, const CString& guid)
    : m_strName(name), m_strGuid(guid), m_cellFormats(kDesignations)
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

void TableFormat::SetCalendarFormat(bool calendar)
{
    m_bCalendar = calendar;
    m_cellFormats.resize(size_t(GetDesignationCount()));
}

int TableFormat::GetDesignationCount() const
{
    return m_bCalendar ? kCalendarDesignations : kDesignations;
}

const CellFormat& TableFormat::GetCellFormat(int designation) const
{
    if (designation < 0 || designation >= int(m_cellFormats.size()))
        designation = Designation::Body;
    return m_cellFormats[size_t(designation)];
}

void TableFormat::SetCellFormat(int designation, const CellFormat& format)
{
    if (designation >= 0 && designation < int(m_cellFormats.size()))
        m_cellFormats[size_t(designation)] = format;
}

void TableFormat::ApplyTo(CTable& table) const
{
    const int rows = table.GetRowCount();
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            CCell* cell = table.GetCell(x, y);
            // Calendar cells keep the designation their layout gave them.
            if (m_bCalendar) {
                GetCellFormat(cell->GetDesignation()).ApplyTo(*cell);
                continue;
            }
            int designation = Designation::Body;
            if (y < m_nHeaderRows)
                designation = Designation::Header;
            else if (y >= rows - m_nFooterRows)
                designation = Designation::Footer;
            cell->SetDesignation(designation);
            GetCellFormat(designation).ApplyTo(*cell);
        }
}

bool TableFormat::ExchangeProperties(PropertyExchange& ex)
{
    using Kernel::Props::Exchange;
    TableFormat read(*this);
    TableFormat& target = ex.IsStoring() ? *this : read;
    if (ex.IsLoading())
        read.m_strGuid.Empty();
    if (!Exchange(ex, CString(u"Name"), target.m_strName) || !Exchange(ex, CString(u"Comment"), target.m_strComment) ||
        !Exchange(ex, CString(u"Guid"), target.m_strGuid) ||
        !Exchange(ex, CString(u"Protected"), target.m_bProtected, false) ||
        !Exchange(ex, CString(u"Calendar"), target.m_bCalendar, false) ||
        !Exchange(ex, CString(u"HeaderRows"), target.m_nHeaderRows, 0) ||
        !Exchange(ex, CString(u"FooterRows"), target.m_nFooterRows, 0))
        return false;
    if (ex.IsLoading())
        read.m_cellFormats.assign(size_t(read.GetDesignationCount()), CellFormat());
    if (ex.IsStoring()) {
        for (int designation = 0; designation < int(m_cellFormats.size()); ++designation) {
            PropertyExchange child = ex.Child(ex.GetNode()->AddChild(CString(u"CellFormat")));
            int stored = designation;
            Exchange(child, CString(u"Designation"), stored, -1);
            if (!m_cellFormats[size_t(designation)].ExchangeProperties(child))
                return false;
        }
        return true;
    }
    if (QUuid::fromString(read.m_strGuid.ToQString()).isNull() || read.m_nHeaderRows < 0 ||
        read.m_nHeaderRows > kMaxBorderRows || read.m_nFooterRows < 0 || read.m_nFooterRows > kMaxBorderRows)
        return false;
    QVector<IClassProperty*> children;
    ex.GetNode()->GetChildren(CString(u"CellFormat"), children);
    const int count = read.GetDesignationCount();
    if (children.size() > count)
        return false;
    std::vector<bool> seen(size_t(count), false);
    for (IClassProperty* node : children) {
        PropertyExchange child = ex.Child(node);
        int designation = -1;
        if (!Exchange(child, CString(u"Designation"), designation, -1) || designation < 0 ||
            designation >= count || seen[size_t(designation)])
            return false;
        seen[size_t(designation)] = true;
        if (!read.m_cellFormats[size_t(designation)].ExchangeProperties(child))
            return false;
    }
    // GUIDs are compared without case; the stored spelling is kept.
    m_strName = read.m_strName;
    m_strComment = read.m_strComment;
    m_strGuid = read.m_strGuid;
    m_bProtected = read.m_bProtected;
    m_bCalendar = read.m_bCalendar;
    m_nHeaderRows = read.m_nHeaderRows;
    m_nFooterRows = read.m_nFooterRows;
    m_cellFormats = std::move(read.m_cellFormats);
    return true;
}

} // namespace Table
