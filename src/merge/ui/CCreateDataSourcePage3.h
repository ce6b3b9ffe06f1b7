#pragma once

#include "merge/ui/CheckedListPage.h"

class CCreateDataSourceSheet;

// The photo wizard's pictures: every file of the folder that the picture
// filters import, all ticked.
class CCreateDataSourcePage3 : public CheckedListPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20279,
        IDC_LIST = 25467,
        IDS_FILE_NAME = 2402,
    };

    explicit CCreateDataSourcePage3(CCreateDataSourceSheet* sheet);
    ~CCreateDataSourcePage3() override;

    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;

private:
    CCreateDataSourceSheet* m_pSheet;
};
