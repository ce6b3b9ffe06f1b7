#pragma once

#include "tables/ui/calendar/CalendarWizardPage.h"

class QButtonGroup;
class QLineEdit;

// The year, typed, and the month.
class CalendarWizardStep2 : public CalendarWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20036,
        IDC_YEAR = 24301,
        IDC_JANUARY = 25303,
        IDC_DECEMBER = 24613,
        // "Please enter an integer."
        IDS_NOT_AN_INTEGER = 61712,
    };

    explicit CalendarWizardStep2(CalendarWizard* wizard);

    // A year that is not an integer keeps the step, with its message.
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    QLineEdit* m_pYear = nullptr;
    QButtonGroup* m_pMonths = nullptr;
};
