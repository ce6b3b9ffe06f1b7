#pragma once

#include "dialogs/fields/InsertFieldPickerDlg.h"

// The site information a field may show: file name, title, author, page
// count, last edit time, revision count and base address.
class InsertDocInfoDlg : public InsertFieldPickerDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(InsertDocInfoDlg)

public:
    enum : UINT
    {
        IDD = 20226,
    };

    InsertDocInfoDlg();

protected:
    QList<QPair<QString, int>> MakeRows() const override;
};
