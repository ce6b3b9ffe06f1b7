/*
 * Declares the wizard's last page, which shows Finish in place of Next and does the writing
 * itself.
 */
#pragma once

#include "merge/ui/CheckedListPage.h"

class CCreateDataSourceSheet;

// The photo wizard's summary items, all ticked; Finish writes the database.
class CCreateDataSourcePage4 : public CheckedListPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20280,
        IDC_LIST = 25468,
        IDS_SUMMARY_ITEM = 5546,
        IDS_UNABLE_TO_OPEN = 1438,
    };

    explicit CCreateDataSourcePage4(CCreateDataSourceSheet* sheet);
    ~CCreateDataSourcePage4() override;

    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Gives the buttons to show and, at Finish, the chosen picture names; the sheet owns this
    // page, not the reverse.
    CCreateDataSourceSheet* m_pSheet;
};
