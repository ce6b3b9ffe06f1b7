/*
 * Turns the edit field's text into a number and back, in the default locale and within an optional
 * range. GetValue and SetValue clamp to the range, while GetTypedValue gives the number as it was
 * typed.
 */
#include "platform/ui/commandbars/CXTPUnitEdit.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <cmath>

void CXTPUnitEdit::Initialise(const CRect& rect, const Parameters& parameters)
{
    CXTPControlEdit::Initialise(rect, parameters);
    m_nMinimum = parameters[2];
    m_nMaximum = parameters[3];
    m_nCode = parameters[4];
}

void CXTPUnitEdit::SetRange(int minimum, int maximum, int unitCode)
{
    m_nMinimum = minimum;
    m_nMaximum = maximum;
    m_nCode = unitCode;
    if (QLineEdit* edit = GetEdit()) {
        // setValidator does not delete the validator it replaces, so that is done here; SetUpEdit
        // then installs none when the range is open.
        delete edit->validator();
        edit->setValidator(nullptr);
        SetUpEdit(*edit);
    }
}

double CXTPUnitEdit::Clamped(double value) const
{
    return HasRange() ? std::clamp(value, double(m_nMinimum), double(m_nMaximum)) : value;
}

bool CXTPUnitEdit::GetTypedValue(double& value) const
{
    bool ok = false;
    const double read = QLocale().toDouble(GetEditText().trimmed(), &ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool CXTPUnitEdit::GetValue(double& value) const
{
    if (!GetTypedValue(value))
        return false;
    value = Clamped(value);
    return true;
}

void CXTPUnitEdit::SetValue(double value)
{
    SetEditText(ShownText(Clamped(value)));
}

QString CXTPUnitEdit::ShownText(double value) const
{
    // Six significant digits: 0.1234567 shows as 0.123457.
    return QLocale().toString(value, 'g', 6);
}

void CXTPUnitEdit::SetUpEdit(QLineEdit& edit)
{
    if (HasRange())
        edit.setValidator(new QDoubleValidator(m_nMinimum, m_nMaximum, 6, &edit));
}

void CXTPUnitEdit::OnTextTyped()
{
    Notify(kNotifyChanging);
}
