#pragma once

#include "merge/ui/CVDBChooseFieldsDlg.h"

// "Customize Database" of the product database editor: the columns' names
// in order, a new one added at the end. The cart's required fields cannot
// be deleted or renamed, and a name given twice is refused, since values
// go to their columns by name.
class ECommDbColumnDlg : public CVDBChooseFieldsDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20068,
    };

    ECommDbColumnDlg(int providerNumber, std::vector<CString> names, QWidget* parent = nullptr);

protected:
    int InsertPosition() const override;
    std::unique_ptr<CVDBFieldDlg> MakeFieldDialog() override;
};
