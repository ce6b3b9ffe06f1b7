/*
 * Copies a bool to or from a button, in the direction the first argument gives, and tests control
 * kinds.
 */
#include "dialogs/DialogExchange.h"

#include <QAbstractButton>
#include <QCheckBox>

void DDX_CheckBool(bool saveAndValidate, QAbstractButton* box, bool& flag)
{
    if (!box)
        return;
    auto* check = qobject_cast<QCheckBox*>(box);
    if (!saveAndValidate) {
        if (check)
            check->setCheckState(flag ? Qt::Checked : Qt::Unchecked);
        else
            box->setChecked(flag);
        return;
    }
    // Qt numbers the partially checked state 1, so it saves as true.
    const int state = check ? int(check->checkState()) : (box->isChecked() ? 1 : 0);
    flag = state != 0;
}

bool IsPopupControlKind(int controlType)
{
    return controlType >= 2 && controlType <= 4;
}
