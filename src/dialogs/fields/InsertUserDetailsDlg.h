#pragma once

#include "dialogs/fields/InsertFieldPickerDlg.h"

// The user's personal details, the custom ones under the labels the user
// gave them, with texts to put before and after the detail.
class InsertUserDetailsDlg : public InsertFieldPickerDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(InsertUserDetailsDlg)

public:
    enum : UINT
    {
        IDD = 20227,
    };

    InsertUserDetailsDlg();

protected:
    QList<QPair<QString, int>> MakeRows() const override;
};
