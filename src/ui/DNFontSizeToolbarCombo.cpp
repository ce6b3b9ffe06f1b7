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
    for (int tenths : StandardSizes())
        AddSize(tenths * 1000 / 10);
    SetSize(kShownAtFirst);
}

QString DNFontSizeToolbarCombo::FormatSize(int value)
{
    return QLocale().toString(value / 1000.0, 'g', 7);
}

bool DNFontSizeToolbarCombo::ParseSize(const QString& text, int& value)
{
    VCUnit size;
    if (!VCUnit::ParseUnits(text, VCUnit::Points, size) || size.GetValue() < 0)
        return false;
    const double points = size.GetValue(VCUnit::Points);
    const double thousandths = std::clamp(std::round(points * 1000.0), 1.0, double(kMaxSize));
    value = int(thousandths);
    return true;
}

void DNFontSizeToolbarCombo::AddSize(int value)
{
    const QString text = FormatSize(value);
    if (FindStringExact(text) >= 0)
        return;
    int index = 0;
    for (int row = 0; index == row && row < GetCount(); ++row) {
        int shown = 0;
        // A row that is no size (such as "Auto") stays before the sizes.
        if (!ParseSize(GetLBText(row), shown) || shown <= value)
            index = row + 1;
    }
    InsertString(index, text);
}

bool DNFontSizeToolbarCombo::GetSize(int& value, bool useHot) const
{
    const int hot = useHot ? GetHotIndex() : -1;
    return ParseSize(hot >= 0 ? GetLBText(hot) : GetEditText(), value);
}

bool DNFontSizeToolbarCombo::SetSize(int value)
{
    int old = 0;
    const bool hadSize = GetSize(old, false);
    const QString text = FormatSize(value);
    if (GetEditText() != text) {
        const int row = FindStringExact(text);
        if (row >= 0)
            SetCurSel(row);
        else
            SetCurSel(-1);
        SetEditText(text);
    }
    return !hadSize || old != value;
}
