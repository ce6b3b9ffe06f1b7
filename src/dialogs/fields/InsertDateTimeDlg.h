#pragma once

#include "dialogs/fields/InsertFieldPickerDlg.h"

// The date and time formats, each row showing the present moment in its
// format: ten dates, then five times.
class InsertDateTimeDlg : public InsertFieldPickerDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(InsertDateTimeDlg)

public:
    enum : UINT
    {
        IDD = 20225,
    };

    InsertDateTimeDlg();

protected:
    QList<QPair<QString, int>> MakeRows() const override;
};
