#pragma once

#include "tables/ui/calendar/CalendarWizardPage.h"

// The last step: Finish applies the answers.
class CalendarWizardStep6 : public CalendarWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20041,
    };

    explicit CalendarWizardStep6(CalendarWizard* wizard);

protected:
    BOOL OnInitDialog() override;
};
