/*
 * Declares the opening step, which adds just its text to what the base page does.
 */
#pragma once

#include "tables/ui/calendar/CalendarWizardPage.h"

// The wizard's welcome.
class CalendarWizardStep1 : public CalendarWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20035,
    };

    explicit CalendarWizardStep1(CalendarWizard* wizard);

protected:
    BOOL OnInitDialog() override;
};
