/*
 * Converts between a value in document units and the text of a line edit, and clamps, steps and
 * reformats that value. The text is the only store: SetValue writes it and GetValue parses it
 * afresh. A change of unit or representation therefore has to read the value first and write it
 * back afterwards. EnableUnits governs only the key and focus handling; the other methods work
 * without it.
 */
#include "platform/ui/units/VUIUnitEdit.h"

#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kUnitTypeForDocument = VCUnit::DocumentUnits;

} // namespace

bool VUIUnitEdit::IsWholeNumberType(int unitType)
{
    return unitType == WholeNumber || unitType == VCUnit::Pixels;
}

QString VUIUnitEdit::GetSuffix(int unitType)
{
    switch (unitType) {
    case VCUnit::Centimetres:
        return QStringLiteral("cm");
    case VCUnit::Inches:
        return QStringLiteral("in");
    case VCUnit::Millimetres:
        return QStringLiteral("mm");
    case VCUnit::Points:
        return QStringLiteral("pt");
    case VCUnit::Pixels:
        return QStringLiteral("px");
    case Percent:
        return QStringLiteral("%");
    default:
        return QString();
    }
}

VUIUnitEdit::VUIUnitEdit(QWidget* parent) : QLineEdit(parent)
{
}

void VUIUnitEdit::Initialise(const VCUnit& minimum, const VCUnit& maximum, const VCUnit& step, const VCUnit& display)
{
    m_display = display;
    SetRange(minimum, maximum);
    // The sign is dropped so that Up always raises the value; zero leaves the choice to GetStep.
    m_dStep = std::abs(step.GetValue(kUnitTypeForDocument));
}

void VUIUnitEdit::SetRange(const VCUnit& minimum, const VCUnit& maximum)
{
    m_dMinimum = minimum.GetValue(kUnitTypeForDocument);
    m_dMaximum = maximum.GetValue(kUnitTypeForDocument);
    // std::clamp needs its lower bound first, so limits given as 10 and 2 are kept as 2 and 10.
    if (m_dMaximum < m_dMinimum)
        std::swap(m_dMinimum, m_dMaximum);
}

void VUIUnitEdit::SetDisplayUnit(const VCUnit& display)
{
    double value = 0;
    const bool determinate = GetValue(value);
    m_display = display;
    if (determinate)
        SetValue(value);
}

double VUIUnitEdit::GetStep() const
{
    if (m_dStep > 0)
        return m_dStep;
    // One step of the display unit, in document units.
    const double step = VCUnit::GetPrecision(m_display.GetUnitType()).step;
    return VCUnit(step, m_display.GetUnitType(), m_display.GetFactor()).GetValue(kUnitTypeForDocument);
}

double VUIUnitEdit::Clamped(double value) const
{
    // Two zero limits, also the initial state, mean no range at all, so a field cannot be held to
    // exactly 0 this way.
    if (m_dMinimum == 0 && m_dMaximum == 0)
        return value;
    return std::clamp(value, m_dMinimum, m_dMaximum);
}

bool VUIUnitEdit::IsHexadecimal() const
{
    // Pixel fields stay decimal even when hexadecimal is chosen, although they too show whole
    // numbers.
    return m_nRepresentation == Hexadecimal && m_display.GetUnitType() == WholeNumber;
}

void VUIUnitEdit::SetOutputRepresentation(int representation)
{
    double value = 0;
    const bool determinate = GetValue(value);
    m_nRepresentation = representation == Hexadecimal ? Hexadecimal : Decimal;
    if (determinate)
        SetValue(value);
}

// Decimals beyond those shown are lost here, because a later GetValue sees only the text.
void VUIUnitEdit::SetValue(double documentUnits)
{
    const double value = Clamped(documentUnits);
    if (IsHexadecimal() && value >= 0) {
        // Padded to two digits: 10 is written as "0A" and 255 as "FF".
        setText(QStringLiteral("%1").arg(qlonglong(std::llround(value)), 2, 16, QLatin1Char('0')).toUpper());
        return;
    }
    setText(FormatValue(value, m_display));
}

bool VUIUnitEdit::GetValue(double& documentUnits) const
{
    double value = 0;
    if (IsHexadecimal()) {
        bool ok = false;
        // Digits are read in base 16, so "10" means 16 here.
        const qlonglong number = text().trimmed().toLongLong(&ok, 16);
        if (!ok)
            return false;
        documentUnits = Clamped(double(number));
        return true;
    }
    if (!ParseValue(text(), m_display, value))
        return false;
    documentUnits = Clamped(value);
    return true;
}

void VUIUnitEdit::Step(int steps)
{
    // GetValue leaves its argument alone when it fails, so an empty field starts from the minimum:
    // with a range of 5 to 10 and a step of 1, one step up gives 6.
    double value = m_dMinimum;
    GetValue(value);
    SetValue(value + steps * GetStep());
    // Sent even when clamping at a limit left the value as it was.
    emit stepped();
}

QString VUIUnitEdit::FormatValue(double documentUnits, const VCUnit& display)
{
    const int type = display.GetUnitType();
    const double shown = VCUnit(documentUnits, kUnitTypeForDocument).GetValue(type, display.GetFactor());
    const int decimals = IsWholeNumberType(type) ? 0 : VCUnit::GetPrecision(type).decimals;
    QString number = QLocale().toString(shown, 'f', decimals);
    // Trailing zeros after the point say nothing.
    const QChar point = QLocale().decimalPoint().front();
    // Without a decimal point the zeros count, and stripping would turn 100 into 1. With one,
    // "12.50" becomes "12.5", and "12.00" becomes "12." and then "12".
    if (number.contains(point)) {
        while (number.endsWith(u'0'))
            number.chop(1);
        if (number.endsWith(point))
            number.chop(1);
    }
    // A small negative such as -0.001 at two decimals is written "-0.00" and stripped to "-0".
    if (number == u"-0")
        number = QStringLiteral("0");
    const QString suffix = GetSuffix(type);
    if (suffix.isEmpty())
        return number;
    return type == Percent ? number + suffix : number + u' ' + suffix;
}

// The output is written only on success, which callers such as Step rely on to keep their starting
// value.
bool VUIUnitEdit::ParseValue(const QString& text, const VCUnit& display, double& documentUnits)
{
    QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    int bareType = display.GetUnitType();
    double bareFactor = display.GetFactor();
    if (trimmed.endsWith(u'%')) {
        // A percentage is only a percentage in a percentage field.
        if (bareType != Percent)
            return false;
        // The rest is then parsed as a bare number, which takes the field's own percent type.
        trimmed.chop(1);
    }
    VCUnit unit;
    if (!VCUnit::ParseUnits(trimmed, bareType, unit))
        return false;
    // Counts and percentages take no length unit.
    const bool count = bareType == WholeNumber || bareType == Percent;
    // Something like "3pt" in a percentage field is refused rather than converted.
    if (count && unit.GetUnitType() != bareType)
        return false;
    // A bare number carries the display unit's factor too.
    if (unit.GetUnitType() == bareType)
        unit = VCUnit(unit.GetValue(), bareType, bareFactor);
    double value = unit.GetValue(kUnitTypeForDocument);
    // A count typed as "2.6" becomes 3. A length in another unit, such as "1in" in a pixel field,
    // is not rounded here.
    if (IsWholeNumberType(bareType) && unit.GetUnitType() == bareType)
        value = std::round(value);
    if (!std::isfinite(value))
        return false;
    documentUnits = value;
    return true;
}

void VUIUnitEdit::keyPressEvent(QKeyEvent* event)
{
    // Handled arrows do not reach the base class; a read-only field or one without units leaves
    // them to it.
    if (m_bUnits && !isReadOnly() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        Step(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void VUIUnitEdit::focusOutEvent(QFocusEvent* event)
{
    // What was typed is shown again in the display unit, within the range.
    double value = 0;
    // Text that does not parse stays as typed.
    if (m_bUnits && GetValue(value))
        SetValue(value);
    // The base class comes last because it can emit editingFinished, whose slots should find the
    // reformatted text.
    QLineEdit::focusOutEvent(event);
}
