/*
 * Holds a table auto-format, decides which style a cell gets, and exchanges the format with a
 * property tree. Styles come from two lists: one indexed by designation and, once there are rules,
 * one that the rules index. ApplyTo walks the cells and asks GetCellFormatFor for each style it
 * sets. Loading fills and checks a scratch copy first, so a refused read leaves the format
 * unchanged. The length of the designation list follows the calendar flag, so the two must change
 * together.
 */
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
// Designations index the style list from 0, so the last one plus 1 is the list's size.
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
    // The caller owns the returned object. Clone copies the GUID, which has to be replaced here,
    // or saving the new format to a TableFormats list would overwrite the one it was based on.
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
    // The flag is set first because GetDesignationCount reads it. Resizing keeps the styles at
    // indexes both sizes share, gives added designations empty ones and drops those past a shorter
    // end.
    m_bCalendar = calendar;
    m_cellFormats.resize(size_t(GetDesignationCount()));
}

int TableFormat::GetDesignationCount() const
{
    return m_bCalendar ? kCalendarDesignations : kDesignations;
}

const CellFormat& TableFormat::GetCellFormat(int designation) const
{
    // An unknown designation, such as a calendar one asked of a plain format, falls back to the
    // body's style. The returned reference points into the list and is lost when the list is
    // resized.
    if (designation < 0 || designation >= int(m_cellFormats.size()))
        designation = Designation::Body;
    return m_cellFormats[size_t(designation)];
}

void TableFormat::SetCellFormat(int designation, const CellFormat& format)
{
    // Unlike the getter, this ignores a designation out of range; falling back here would
    // overwrite the body's style.
    if (designation >= 0 && designation < int(m_cellFormats.size()))
        m_cellFormats[size_t(designation)] = format;
}

bool TableFormat::IsValidDesignatedFormat(const CellFormat& style)
{
    // Fill, transparency or a number format is enough by its presence. Glyph and paragraph
    // attributes count only when the set is not empty, and a border counts when one of the four
    // sides has a line style or a pen fill.
    if (style.GetBrushFill() || style.GetBrushTransparency() || style.GetNumberFormat())
        return true;
    int align = 0;
    if ((style.GetGlyphAtts() && !style.GetGlyphAtts()->IsEmpty()) ||
        (style.GetParaAtts() && !style.GetParaAtts()->IsEmpty()) || style.GetVAlign(align))
        return true;
    for (int side = 0; side < 4; ++side)
        if (style.GetBorder(side).GetLineStyle() || style.GetBorder(side).GetPenFill())
            return true;
    return false;
}

void TableFormat::SetBorders(const CRect& borders)
{
    // The rectangle carries four counts, not coordinates: (1, 2, 0, 1) means one header column,
    // two header rows, no footer column and one footer row. Negative counts become 0.
    m_nHeaderCols = std::max(int(borders.left), 0);
    m_nHeaderRows = std::max(int(borders.top), 0);
    m_nFooterCols = std::max(int(borders.right), 0);
    m_nFooterRows = std::max(int(borders.bottom), 0);
}

const CellFormat& TableFormat::GetCellFormatFor(CPoint cell, CSize tableSize, int designation) const
{
    // A calendar's designated cells keep their own style over the rules.
    if (m_rules.empty() || (m_bCalendar && IsValidDesignatedFormat(GetCellFormat(designation))))
        return GetCellFormat(designation);
    // Static because the function returns a reference, which must outlive the call.
    static const CellFormat none;
    const CRect borders = GetBorders();
    for (const CellRule& rule : m_rules)
        if (rule.Covers(cell, tableSize, borders)) {
            // The first covering rule ends the search even when its index has no style, as can
            // happen after ClearCellFormats; the cell then gets the empty style and later rules
            // are not tried.
            const int index = rule.GetFormat();
            return index >= 0 && index < int(m_ruleStyles.size()) ? m_ruleStyles[size_t(index)] : none;
        }
    return none;
}

void TableFormat::ApplyTo(CTable& table) const
{
    ApplyTo(table, nullptr);
}

void TableFormat::ApplyTo(CTable& table, const TableFormat* previous) const
{
    const int rows = table.GetRowCount();
    const CSize size(table.GetColumnCount(), rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < table.GetColumnCount(); ++x) {
            CCell* cell = table.GetCell(x, y);
            // Calendar cells keep the designation their layout gave them.
            int designation = cell->GetDesignation();
            // The header is tested first and wins where the two overlap: with 3 rows, 2 header and
            // 2 footer rows, rows 0 and 1 are header and only row 2 is footer. Header and footer
            // columns affect cells only through rules.
            if (!m_bCalendar) {
                designation = Designation::Body;
                if (y < m_nHeaderRows)
                    designation = Designation::Header;
                else if (y >= rows - m_nFooterRows)
                    designation = Designation::Footer;
            }
            const CPoint at(x, y);
            // The comparison uses the designation the cell still has from the previous format, so
            // it must come before SetDesignation. A cell that no longer matches was changed since
            // and is skipped whole, keeping its old designation too.
            if (previous && !previous->GetCellFormatFor(at, size, cell->GetDesignation()).Matches(*cell))
                continue;
            cell->SetDesignation(designation);
            GetCellFormatFor(at, size, designation).ApplyTo(*cell);
        }
}

namespace {
constexpr int kMaxRulePosition = TableFormat::kMaxBorderRows;

bool ExchangeRule(PropertyExchange& ex, CellRule& rule)
{
    using Kernel::Props::Exchange;
    // Values, keys and defaults are three parallel arrays and must keep the same order: 0 to 3 are
    // the positions, 4 to 6 the X period, first and last, 7 to 9 the same for Y, and 10 the style
    // index.
    int values[11] = {rule.GetX1(),           rule.GetX2(),          rule.GetY1(),          rule.GetY2(),
                      rule.GetXMod().period,  rule.GetXMod().first,  rule.GetXMod().last,   rule.GetYMod().period,
                      rule.GetYMod().first,   rule.GetYMod().last,   rule.GetFormat()};
    static constexpr const char16_t* kKeys[11] = {u"X1",     u"X2",     u"Y1",      u"Y2",     u"XPeriod", u"XFirst",
                                                  u"XLast",  u"YPeriod", u"YFirst", u"YLast",  u"Format"};
    static constexpr int kDefaults[11] = {1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 0};
    for (int i = 0; i < 11; ++i)
        if (!Exchange(ex, CString(kKeys[i]), values[i], kDefaults[i]))
            return false;
    if (ex.IsStoring())
        return true;
    for (int i = 0; i < 4; ++i)
        if (values[i] < -kMaxRulePosition || values[i] > kMaxRulePosition)
            return false;
    // 4 and 7 are the indexes of the two periods; first and last follow each. The check demands 0
    // <= first <= last < period, so period 3 with first 1 and last 2 passes, while last 3 is
    // refused.
    for (int axis : {4, 7}) {
        const int period = values[axis];
        if (period < 1 || period > kMaxRulePosition || values[axis + 1] < 0 || values[axis + 2] < values[axis + 1] ||
            values[axis + 2] >= std::max(period, 1))
            return false;
    }
    // The rule is replaced only after the checks above. The style index is not among them, because
    // only the caller knows how many styles there are.
    rule = CellRule(values[0], values[1], values[2], values[3]);
    rule.SetXMod(values[4], values[5], values[6]);
    rule.SetYMod(values[7], values[8], values[9]);
    rule.SetFormat(values[10]);
    return true;
}
} // namespace

bool TableFormat::ExchangeRuleForm(PropertyExchange& ex, TableFormat& target)
{
    if (ex.IsStoring()) {
        for (CellFormat& style : target.m_ruleStyles) {
            PropertyExchange child = ex.Child(ex.GetNode()->AddChild(CString(u"RuleStyle")));
            if (!style.ExchangeProperties(child))
                return false;
        }
        for (CellRule& rule : target.m_rules) {
            PropertyExchange child = ex.Child(ex.GetNode()->AddChild(CString(u"Rule")));
            if (!ExchangeRule(child, rule))
                return false;
        }
        return true;
    }
    QVector<IClassProperty*> styles;
    ex.GetNode()->GetChildren(CString(u"RuleStyle"), styles);
    QVector<IClassProperty*> rules;
    ex.GetNode()->GetChildren(CString(u"Rule"), rules);
    // Both counts are checked before any style is allocated or any rule read.
    if (styles.size() > kMaxRuleStyles || rules.size() > kMaxRules)
        return false;
    // Starts from empty styles so that none of the format's earlier ones remain. A failure further
    // on may leave the target half filled, which is harmless since a load passes the scratch copy.
    target.m_ruleStyles.assign(size_t(styles.size()), CellFormat());
    for (qsizetype i = 0; i < styles.size(); ++i) {
        PropertyExchange child = ex.Child(styles[i]);
        if (!target.m_ruleStyles[size_t(i)].ExchangeProperties(child))
            return false;
    }
    target.m_rules.clear();
    for (IClassProperty* node : rules) {
        PropertyExchange child = ex.Child(node);
        CellRule rule;
        // Styles have to be loaded before rules for this check: with two styles only indexes 0 and
        // 1 are accepted, and with none every rule is refused.
        if (!ExchangeRule(child, rule) || rule.GetFormat() < 0 || rule.GetFormat() >= int(styles.size()))
            return false;
        target.m_rules.push_back(rule);
    }
    return true;
}

bool TableFormat::ExchangeProperties(PropertyExchange& ex)
{
    using Kernel::Props::Exchange;
    // Loading writes to this copy, storing reads from the object itself. The copy's GUID is
    // emptied below so that the old one cannot stand in for a GUID the node lacks.
    TableFormat read(*this);
    TableFormat& target = ex.IsStoring() ? *this : read;
    if (ex.IsLoading())
        read.m_strGuid.Empty();
    if (!Exchange(ex, CString(u"Name"), target.m_strName) || !Exchange(ex, CString(u"Comment"), target.m_strComment) ||
        !Exchange(ex, CString(u"Guid"), target.m_strGuid) ||
        !Exchange(ex, CString(u"Protected"), target.m_bProtected, false) ||
        !Exchange(ex, CString(u"Calendar"), target.m_bCalendar, false) ||
        !Exchange(ex, CString(u"HeaderRows"), target.m_nHeaderRows, 0) ||
        !Exchange(ex, CString(u"FooterRows"), target.m_nFooterRows, 0) ||
        !Exchange(ex, CString(u"HeaderCols"), target.m_nHeaderCols, 0) ||
        !Exchange(ex, CString(u"FooterCols"), target.m_nFooterCols, 0))
        return false;
    int sampleCols = int(target.m_optimalSize.cx);
    int sampleRows = int(target.m_optimalSize.cy);
    if (!Exchange(ex, CString(u"SampleCols"), sampleCols, 8) || !Exchange(ex, CString(u"SampleRows"), sampleRows, 6))
        return false;
    if (ex.IsLoading()) {
        if (sampleCols < 1 || sampleCols > kMaxSampleSize || sampleRows < 1 || sampleRows > kMaxSampleSize)
            return false;
        read.m_optimalSize = CSize(sampleCols, sampleRows);
    }
    if (!ExchangeRuleForm(ex, target))
        return false;
    // This has to follow the reading of the calendar flag, which sets the count. A designation
    // without a stored child ends with an empty style, not the one the format had before.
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
    // QUuid gives a null value for text that is not a GUID, so empty or malformed text is refused
    // along with the null GUID itself.
    if (QUuid::fromString(read.m_strGuid.ToQString()).isNull() || read.m_nHeaderRows < 0 ||
        read.m_nHeaderRows > kMaxBorderRows || read.m_nFooterRows < 0 || read.m_nFooterRows > kMaxBorderRows ||
        read.m_nHeaderCols < 0 || read.m_nHeaderCols > kMaxBorderRows || read.m_nFooterCols < 0 ||
        read.m_nFooterCols > kMaxBorderRows)
        return false;
    QVector<IClassProperty*> children;
    ex.GetNode()->GetChildren(CString(u"CellFormat"), children);
    const int count = read.GetDesignationCount();
    if (children.size() > count)
        return false;
    std::vector<bool> seen(size_t(count), false);
    for (IClassProperty* node : children) {
        PropertyExchange child = ex.Child(node);
        // Starts at -1, so a child that names no designation is refused rather than taken for
        // index 0. The seen flags refuse a second style for the same designation.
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
    // Assignment is deleted for this class, so members are moved over one by one. A new member has
    // to be added here as well, or loading would silently drop it.
    m_strComment = read.m_strComment;
    m_strGuid = read.m_strGuid;
    m_bProtected = read.m_bProtected;
    m_bCalendar = read.m_bCalendar;
    m_nHeaderRows = read.m_nHeaderRows;
    m_nFooterRows = read.m_nFooterRows;
    m_nHeaderCols = read.m_nHeaderCols;
    m_nFooterCols = read.m_nFooterCols;
    m_optimalSize = read.m_optimalSize;
    m_cellFormats = std::move(read.m_cellFormats);
    m_ruleStyles = std::move(read.m_ruleStyles);
    m_rules = std::move(read.m_rules);
    return true;
}

} // namespace Table
