/*
 * Shows font sizes as text in the current unit and turns typed text back into thousandths of a
 * point. FormatSize and ParseSize are the two directions of that conversion. SetSize remembers the
 * number behind the text it shows, and GetSize hands that number back while the text is unchanged,
 * so rounding for display loses nothing. A change of unit rebuilds the rows and shows the same
 * size again.
 */
#include "ui/DNFontSizeToolbarCombo.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

#include "platform/common/VCUnit.h"

namespace {

constexpr int kBoxWidth = 56;
constexpr int kListHeight = 300;
constexpr int kShownAtFirst = 10000;

} // namespace

const std::vector<int>& DNFontSizeToolbarCombo::StandardSizes()
{
    static const std::vector<int> sizes = {80, 90, 100, 110, 120, 140, 160, 180, 200, 220,
                                           240, 260, 280, 360, 480, 720};
    return sizes;
}

DNFontSizeToolbarCombo::DNFontSizeToolbarCombo(UINT id, CXTPCommandBar* parent) : CXTPControlComboBox(id, parent)
{
    Initialise(CRect(0, 0, kBoxWidth, kListHeight), Parameters{});
    SetEditable(true);
    ListStandardSizes();
    SetSize(kShownAtFirst);
}

void DNFontSizeToolbarCombo::ListStandardSizes()
{
    for (int tenths : StandardSizes())
        AddSize(tenths * 1000 / 10);
}

void DNFontSizeToolbarCombo::SetUnit(int unitType)
{
    if (unitType == m_nUnit || VCUnit::GetUnitsPerInch(unitType) <= 0)
        return;
    int shown = 0;
    // Read before m_nUnit changes, because the text in the box has to be parsed in the old unit.
    const bool hadSize = GetSize(shown, false);
    m_nUnit = unitType;
    ResetContent();
    ListStandardSizes();
    // Text remembered from the old unit could match a new entry by chance: after "10" in points,
    // "10" typed in inches would read as 10000.
    m_shownText.clear();
    if (hadSize)
        SetSize(shown);
    else
        SetEditText(QString());
}

QString DNFontSizeToolbarCombo::FormatSize(int value, int unitType)
{
    if (unitType == VCUnit::Points)
        return QLocale().toString(value / 1000.0, 'g', 7);
    // Four decimals at most, without trailing zeros.
    const double length = VCUnit(value / 1000.0, VCUnit::Points).GetValue(unitType);
    return QLocale().toString(std::round(length * 10000.0) / 10000.0, 'g', 7);
}

bool DNFontSizeToolbarCombo::ParseSize(const QString& text, int& value, int unitType)
{
    VCUnit size;
    if (!VCUnit::ParseUnits(text, unitType, size) || size.GetValue() < 0)
        return false;
    const double points = size.GetValue(VCUnit::Points);
    // The clamp comes before the cast so that a huge length cannot overflow int; a length of 0
    // becomes 1.
    const double thousandths = std::clamp(std::round(points * 1000.0), 1.0, double(kMaxSize));
    value = int(thousandths);
    return true;
}

void DNFontSizeToolbarCombo::AddSize(int value)
{
    const QString text = FormatSize(value, m_nUnit);
    if (FindStringExact(text) >= 0)
        return;
    int index = 0;
    // The loop ends at the first larger row, as index then no longer keeps up with row. Adding
    // 11500 to 8, 9, 10, 11, 12 stops at 12 and inserts at index 4.
    for (int row = 0; index == row && row < GetCount(); ++row) {
        int shown = 0;
        // A row that is no size (such as "Auto") stays before the sizes.
        if (!ParseSize(GetLBText(row), shown, m_nUnit) || shown <= value)
            index = row + 1;
    }
    InsertString(index, text);
}

bool DNFontSizeToolbarCombo::GetSize(int& value, bool useHot) const
{
    const int hot = useHot ? GetHotIndex() : -1;
    const QString text = hot >= 0 ? GetLBText(hot) : GetEditText();
    // In inches 12000 is shown as 0.1667, which would parse as 12002; the remembered number gives
    // 12000 again.
    if (!m_shownText.isEmpty() && text == m_shownText) {
        value = m_nShown;
        return true;
    }
    return ParseSize(text, value, m_nUnit);
}

bool DNFontSizeToolbarCombo::SetSize(int value)
{
    int old = 0;
    const bool hadSize = GetSize(old, false);
    const QString text = FormatSize(value, m_nUnit);
    if (GetEditText() != text) {
        const int row = FindStringExact(text);
        if (row >= 0)
            SetCurSel(row);
        else
            SetCurSel(-1);
        SetEditText(text);
    }
    m_nShown = std::clamp(value, 1, kMaxSize);
    m_shownText = text;
    return !hadSize || old != value;
}
