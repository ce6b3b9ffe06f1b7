#pragma once

#include "merge/ui/CVDBFieldDlg.h"

// "Field Name" of the product database editor: OK only with a name.
class ECommDbFieldDlg : public CVDBFieldDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20070,
    };

    explicit ECommDbFieldDlg(QWidget* parent = nullptr);

protected:
    void OnOK() override;
};
