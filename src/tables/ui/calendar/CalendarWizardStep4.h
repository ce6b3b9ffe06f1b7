/*
 * Declares the step that asks about room to write and holds the month name's answer unasked.
 */
#pragma once

#include "tables/ui/calendar/CalendarWizardPage.h"

class QButtonGroup;
class QWidget;

// Room to write; the month-name question is there but not asked.
class CalendarWizardStep4 : public CalendarWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20038,
        IDC_ROOM_YES = 24302,
        IDC_ROOM_NO = 24297,
        IDC_MONTH_QUESTION = 24294,
        IDC_MONTH_YES = 24295,
        IDC_MONTH_NO = 24293,
    };

    explicit CalendarWizardStep4(CalendarWizard* wizard);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    QButtonGroup* m_pRoom = nullptr;
    QButtonGroup* m_pMonthName = nullptr;
    // Parent of the month question's label and buttons; null until OnInitDialog, and hidden on
    // each activation after that.
    QWidget* m_pMonthQuestion = nullptr;
};
