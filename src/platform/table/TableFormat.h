#pragma once

#include <vector>

#include "platform/mfc/CString.h"
#include "platform/table/CellFormat.h"

class PropertyExchange;

namespace Table {

class CTable;

// A table auto-format: cell styles for the body, the header and footer
// rows and the first and last columns. Formats are known by their GUID,
// never by name: a clone keeps it, a new or based-on format gets a new one.
class TableFormat
{
public:
    explicit TableFormat(const CString& name);
    // A format of a fixed identity: the program's built-in ones.
    TableFormat(const CString& name, const CString& guid);
    TableFormat(const TableFormat& other) = default;
    TableFormat& operator=(const TableFormat&) = delete;

    TableFormat* Clone() const { return new TableFormat(*this); }
    // A copy under a new name and GUID, unprotected.
    TableFormat* CreateBasedOn(const CString& name) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetComment() const { return m_strComment; }
    void SetComment(const CString& comment) { m_strComment = comment; }
    const CString& GetGuid() const { return m_strGuid; }
    bool MatchesGuid(const CString& guid) const { return m_strGuid.CompareNoCase(guid) == 0; }
    bool IsProtected() const { return m_bProtected; }
    void SetProtected(bool isProtected) { m_bProtected = isProtected; }
    bool IsCalendarFormat() const { return m_bCalendar; }
    // A calendar format has a style for each calendar designation.
    void SetCalendarFormat(bool calendar);
    int GetDesignationCount() const;
    // Header rows at the top, footer rows at the bottom.
    int GetHeaderRows() const { return m_nHeaderRows; }
    int GetFooterRows() const { return m_nFooterRows; }
    void SetHeaderFooterRows(int header, int footer);

    // One style for each Designation; the body's stands in for a missing one.
    const CellFormat& GetCellFormat(int designation) const;
    void SetCellFormat(int designation, const CellFormat& format);

    // Designates the table's cells by their rows and columns and gives each
    // the style of its designation.
    void ApplyTo(CTable& table) const;

    // Loading replaces the format only when every value is accepted: a GUID,
    // header and footer counts in range and each designation's style once.
    bool ExchangeProperties(PropertyExchange& ex);

    // More header or footer rows than this are refused when read.
    static constexpr int kMaxBorderRows = 1000;

private:
    CString m_strName;
    CString m_strComment;
    CString m_strGuid;
    bool m_bProtected = false;
    bool m_bCalendar = false;
    int m_nHeaderRows = 0;
    int m_nFooterRows = 0;
    std::vector<CellFormat> m_cellFormats;
};

} // namespace Table
