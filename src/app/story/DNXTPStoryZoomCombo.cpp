/*
 * Offers fixed zoom percentages and converts between a number and the text in the box.
 */
#include "app/story/DNXTPStoryZoomCombo.h"

#include <QRegularExpression>

namespace {

constexpr int kPercents[] = {500, 200, 150, 100, 75, 50, 25, 10};

} // namespace

DNXTPStoryZoomCombo::DNXTPStoryZoomCombo(UINT id, CXTPCommandBar* parent) : DNXTPStoryBarCombo(id, parent, kWidth)
{
    for (const int percent : kPercents)
        AddString(FormatPercent(percent));
}

QString DNXTPStoryZoomCombo::FormatPercent(double percent)
{
    // Up to six significant digits without trailing zeros: 75 gives "75%" and 66.66667 gives
    // "66.6667%".
    return QString::number(percent, 'g', 6) + QLatin1Char('%');
}

void DNXTPStoryZoomCombo::SetValue(double percent)
{
    const QString text = FormatPercent(percent);
    if (GetEditText() != text)
        SetEditText(text);
}

double DNXTPStoryZoomCombo::GetValue() const
{
    // As far as the text is a number: "137%" is 137, "zoom" is 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    // Only the leading number counts: " 12.5 %" gives 12.5 and "1e2x" gives 100. A sign is
    // accepted and no range is applied, so the result may be negative.
    const QRegularExpressionMatch match = number.match(GetEditText());
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}
