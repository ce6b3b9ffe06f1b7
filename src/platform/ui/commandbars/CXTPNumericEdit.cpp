/*
 * Narrows the unit field to whole numbers, in what may be typed and in what is shown.
 */
#include "platform/ui/commandbars/CXTPNumericEdit.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

void CXTPNumericEdit::SetUpEdit(QLineEdit& edit)
{
    if (HasRange())
        edit.setValidator(new QIntValidator(GetMinimum(), GetMaximum(), &edit));
}

QString CXTPNumericEdit::ShownText(double value) const
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Halves round away from zero: 2.5 shows as 3.
    return locale.toString(qlonglong(std::llround(value)));
}
