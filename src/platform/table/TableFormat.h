#pragma once

#include <vector>

#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"
#include "platform/table/CellFormat.h"
#include "platform/table/CellRule.h"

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

    // Whether a calendar designation's style gives its cells anything.
    static bool IsValidDesignatedFormat(const CellFormat& style);

    // Designates the table's cells by their rows and columns and gives each
    // the style of its designation.
    void ApplyTo(CTable& table) const;
    // The same, but only to the cells whose look is still the one the
    // previous format gave them (all cells when there is none).
    void ApplyTo(CTable& table, const TableFormat* previous) const;

    // A format drawn on a sample: named cell styles laid over the table by
    // rules. Once it has rules they decide every cell's style; the first
    // rule that covers a cell wins, and a cell no rule covers gets none.
    CSize GetOptimalSize() const { return m_optimalSize; }
    void SetOptimalSize(CSize size) { m_optimalSize = size; }
    // Header columns, header rows, footer columns, footer rows.
    CRect GetBorders() const { return CRect(m_nHeaderCols, m_nHeaderRows, m_nFooterCols, m_nFooterRows); }
    void SetBorders(const CRect& borders);
    int GetCellFormatCount() const { return int(m_ruleStyles.size()); }
    const CellFormat& GetCellFormatAt(int index) const { return m_ruleStyles[size_t(index)]; }
    void AddCellFormat(const CellFormat& format) { m_ruleStyles.push_back(format); }
    void ClearCellFormats() { m_ruleStyles.clear(); }
    int GetRuleCount() const { return int(m_rules.size()); }
    const CellRule& GetRule(int index) const { return m_rules[size_t(index)]; }
    void AddRule(const CellRule& rule) { m_rules.push_back(rule); }
    void ClearRules() { m_rules.clear(); }
    // The style a cell of a table of that size gets: by the rules when
    // there are any, else by the designation.
    const CellFormat& GetCellFormatFor(CPoint cell, CSize tableSize, int designation) const;

    // Loading replaces the format only when every value is accepted: a GUID,
    // header and footer counts in range and each designation's style once.
    bool ExchangeProperties(PropertyExchange& ex);

    // More header or footer rows than this are refused when read.
    static constexpr int kMaxBorderRows = 1000;
    // Samples are at most this many columns and rows; formats hold at most
    // this many cell styles and rules.
    static constexpr int kMaxSampleSize = 10;
    static constexpr int kMaxRuleStyles = 1000;
    static constexpr int kMaxRules = 1000;

private:
    static bool ExchangeRuleForm(PropertyExchange& ex, TableFormat& target);

    CString m_strName;
    CString m_strComment;
    CString m_strGuid;
    bool m_bProtected = false;
    bool m_bCalendar = false;
    int m_nHeaderRows = 0;
    int m_nFooterRows = 0;
    int m_nHeaderCols = 0;
    int m_nFooterCols = 0;
    CSize m_optimalSize{8, 6};
    std::vector<CellFormat> m_cellFormats;
    std::vector<CellFormat> m_ruleStyles;
    std::vector<CellRule> m_rules;
};

} // namespace Table
