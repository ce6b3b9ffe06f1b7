/*
 * Declares the page that picks the calendar's layout; its choice passes through the sheet's
 * options, which other pages read.
 */
#pragma once

#include "platform/ui/CPropertyPage.h"

class CalendarOptionsSheet;
class QButtonGroup;

// The calendar's layout.
class CalendarOptionsStylePage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20034,
        IDS_CAPTION = 1418,
        IDC_DAYS_TOP = 26803,
        IDC_DAYS_SIDE = 26802,
        IDC_SINGLE = 26686,
        IDC_DOUBLE = 24660,
        IDC_TREBLE = 27133,
        IDC_QUADRUPLE = 26226,
    };

    // The caption is the page's in properties mode, the wizard's otherwise.
    explicit CalendarOptionsStylePage(CalendarOptionsSheet* sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;

protected:
    BOOL OnInitDialog() override;

private:
    CalendarOptionsSheet* m_pSheet;
    // Null until OnInitDialog. Its button ids are the calendarType values 0 to 5, not the IDC
    // values.
    QButtonGroup* m_pTypes = nullptr;
};
