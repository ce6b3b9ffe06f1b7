#pragma once

#include "platform/ui/CPropertyPage.h"

class CalendarOptionsSheet;
class QButtonGroup;
class QCheckBox;

// The title's month name and year, and how names and dates read.
class CalendarOptionsGeneralPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20032,
        IDS_CAPTION = 1416,
        IDC_MONTH_NAME = 25633,
        IDC_SHOW_YEAR = 27642,
        IDC_INITIALS = 25272,
        IDC_ABBREVIATED = 24000,
        IDC_FULL_NAME = 25040,
        IDC_CARDINAL = 24336,
        IDC_ORDINAL = 25929,
    };

    // The caption is the page's in properties mode, the wizard's otherwise.
    explicit CalendarOptionsGeneralPage(CalendarOptionsSheet* sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override;

protected:
    BOOL OnInitDialog() override;

private:
    CalendarOptionsSheet* m_pSheet;
    QCheckBox* m_pMonthName = nullptr;
    QCheckBox* m_pYear = nullptr;
    QButtonGroup* m_pDayNames = nullptr;
    QButtonGroup* m_pDates = nullptr;
};
