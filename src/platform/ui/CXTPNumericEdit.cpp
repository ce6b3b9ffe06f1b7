/*
 * Limits typing to whole numbers in the control's range, if it has one.
 */
#include "platform/ui/CXTPNumericEdit.h"

#include <QIntValidator>
#include <QLineEdit>

void CXTPNumericEdit::SetUpEdit(QLineEdit& edit)
{
    if (HasRange())
        edit.setValidator(new QIntValidator(GetMinimum(), GetMaximum(), &edit));
}
