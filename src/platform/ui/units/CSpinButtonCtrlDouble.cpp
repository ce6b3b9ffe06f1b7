#include "platform/ui/units/CSpinButtonCtrlDouble.h"

#include <QLineEdit>

#include <cmath>

CSpinButtonCtrlDouble::CSpinButtonCtrlDouble(QWidget* parent) : QDoubleSpinBox(parent)
{
}

void CSpinButtonCtrlDouble::stepBy(int steps)
{
    // The text may not have been taken yet, so it is read as typed.
    QString text = lineEdit()->text();
    int position = 0;
    double typed = value();
    if (validate(text, position) != QValidator::Invalid)
        typed = valueFromText(text);
    setValue(std::trunc(typed) + steps * singleStep());
    selectAll();
}
