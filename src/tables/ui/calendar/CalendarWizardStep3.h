/*
 * Declares the step for the week's first day and the naming of the days.
 */
#pragma once

#include "tables/ui/calendar/CalendarWizardPage.h"

class QButtonGroup;

// The week's first day and how the day names read.
class CalendarWizardStep3 : public CalendarWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20037,
        IDC_SUNDAY = 24300,
        IDC_MONDAY = 24296,
        IDC_INITIALS = 24292,
        IDC_ABBREVIATED = 24289,
        IDC_FULL_NAME = 24290,
    };

    explicit CalendarWizardStep3(CalendarWizard* wizard);

    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    // Both groups are null until OnInitDialog; their ids are positions counted from 0, not the IDC
    // values.
    QButtonGroup* m_pWeekStart = nullptr;
    QButtonGroup* m_pDayNames = nullptr;
};
