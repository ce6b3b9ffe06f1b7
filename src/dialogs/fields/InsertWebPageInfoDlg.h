#pragma once

#include "dialogs/fields/InsertFieldPickerDlg.h"

// The page names a field may show: the page's own, its first child's, its
// parent's, and the previous and next pages'.
class InsertWebPageInfoDlg : public InsertFieldPickerDlg
{
    Q_OBJECT
    DECLARE_DYNCREATE(InsertWebPageInfoDlg)

public:
    enum : UINT
    {
        IDD = 20228,
    };

    InsertWebPageInfoDlg();

protected:
    QList<QPair<QString, int>> MakeRows() const override;
};
