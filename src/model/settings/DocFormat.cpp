/*
 * Fills a publication type from one registry text: three integer codes, then a run of lengths.
 * SetKind turns the codes into kind, sub-kind, category and flags, and has to run first because
 * the category and flag B decide how many lengths Parse reads. Codes that match nothing leave the
 * earlier values, so the result also depends on the state the object starts in, which Reset
 * defines.
 */
#include "model/settings/DocFormat.h"

#include <cmath>

#include "platform/common/strings/VCParseStringList.h"
#include "platform/common/VCUnit.h"

DocFormat& DocFormat::operator=(const DocFormat& other)
{
    if (this == &other)
        return *this;
    m_nKind = other.m_nKind;
    m_PageSize = other.m_PageSize;
    // An unnamed source leaves this object's name in place. In the copy constructor the target is
    // new, so its name is then empty.
    if (!other.m_strName.IsEmpty())
        m_strName = other.m_strName;
    m_bFlagA = other.m_bFlagA;
    m_bFlagB = other.m_bFlagB;
    m_nCategory = other.m_nCategory;
    m_nSubKind = other.m_nSubKind;
    m_nLargeLength = other.m_nLargeLength;
    for (int i = 0; i < 2; ++i) {
        m_nFirst[i] = other.m_nFirst[i];
        m_nExtra12[i] = other.m_nExtra12[i];
        m_nSecond[i] = other.m_nSecond[i];
        m_nExtra34[i] = other.m_nExtra34[i];
    }
    m_nValid = other.m_nValid;
    return *this;
}

// Repeats the member initialisers of the header; a changed default has to be changed in both
// places.
void DocFormat::Reset()
{
    m_nKind = 2;
    m_PageSize = PageSize();
    m_strName.Empty();
    m_bFlagA = true;
    m_bFlagB = false;
    m_nCategory = 0;
    m_nSubKind = 0;
    m_nLargeLength = 0;
    m_nFirst[0] = m_nFirst[1] = -1;
    m_nExtra12[0] = m_nExtra12[1] = -1;
    m_nSecond[0] = m_nSecond[1] = 0;
    m_nValid = 1;
    m_nExtra34[0] = m_nExtra34[1] = 0;
}

// Lengths 1 and 2 are -1 until read, while 3 and 4 are 0, the same value that any other n returns.
int DocFormat::GetExtra(int n) const
{
    if (n == 1 || n == 2)
        return m_nExtra12[n - 1];
    if (n == 3 || n == 4)
        return m_nExtra34[n - 3];
    return 0;
}

void DocFormat::SetKind(long kindCode, long categoryCode, long templateCode)
{
    struct KindRow
    {
        long code;
        int kind, subKind;
    };
    // Codes 72 to 79 share kind 4 and differ in sub-kind, which does not follow code order: 72
    // gives 4, 76 gives 0. A code not listed leaves kind and sub-kind alone.
    static constexpr KindRow kKinds[] = {{72, 4, 4}, {73, 4, 5}, {74, 4, 6}, {75, 4, 7}, {76, 4, 0},
                                         {77, 4, 1}, {78, 4, 2}, {79, 4, 3}, {80, 3, 2}, {81, 3, 5}};
    for (const KindRow& row : kKinds) {
        if (row.code == kindCode) {
            m_nKind = row.kind;
            m_nSubKind = row.subKind;
        }
    }
    if (categoryCode >= 1 && categoryCode <= 3)
        m_nCategory = int(categoryCode);
    else if (categoryCode == 4 || categoryCode == 5)
        m_nCategory = 0;
    // Tests the stored category, so one kept from before counts too. Template 21 sets flag A
    // alone; template 22 sets flag B alone, which makes Parse read four more lengths.
    if (m_nCategory == 1) {
        const bool own = templateCode == 21 || templateCode == 25;
        m_bFlagA = own;
        m_bFlagB = !own;
    }
}

int DocFormat::ParseLength(const CString& text)
{
    const QString value = text.ToQString();
    // An empty text passes as digits and gives 0. A sign or decimal point does not pass, so "-20"
    // is read by ParseUnits as points.
    bool digits = true;
    for (const QChar c : value)
        digits = digits && c >= u'0' && c <= u'9';
    VCUnit length;
    // "1440" gives a hair over 72 points, because the float factor lies slightly above 0.05.
    if (digits) {
        // The registry's twentieths of a point, with the factor as stored.
        length = VCUnit(value.toDouble() * double(0.05f), VCUnit::Points);
    } else if (!VCUnit::ParseUnits(value, VCUnit::Points, length)) {
        length = VCUnit(0, VCUnit::Points);
    }
    const double units = std::trunc(length.GetValue(VCUnit::DocumentUnits, 1.0));
    // Converting a double beyond the int range is undefined, so such a value, like an infinite or
    // NaN one, becomes 0.
    return std::isfinite(units) && std::fabs(units) < 2147483647.0 ? int(units) : 0;
}

bool DocFormat::Parse(const CString& text, bool large)
{
    VCParseStringList items(text);
    LONG kind = 0, category = 0, templateCode = 0;
    items.GetNextLong(kind);
    items.GetNextLong(category);
    items.GetNextLong(templateCode);
    SetKind(kind, category, templateCode);
    // Each call takes the next item, so the order of the statements below is the order of the
    // text. Keep the calls in separate statements, since the evaluation order of function
    // arguments is not fixed.
    const auto next = [&items] {
        CString item;
        items.GetNextString(item);
        return ParseLength(item);
    };
    int width = 0, height = 0;
    if (large) {
        width = next();
        height = next();
        m_nLargeLength = next();
    } else {
        m_nFirst[0] = next();
        m_nFirst[1] = next();
        width = next();
        height = next();
        m_nSecond[0] = next();
        m_nSecond[1] = next();
        if (m_nCategory == 1 && m_bFlagB) {
            m_nExtra12[0] = next();
            m_nExtra12[1] = next();
            m_nExtra34[0] = next();
            m_nExtra34[1] = next();
        }
    }
    m_PageSize.SetSize(width, height);
    m_nValid = 1;
    return true;
}
