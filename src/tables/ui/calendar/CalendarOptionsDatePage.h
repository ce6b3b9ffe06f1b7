#pragma once

#include "platform/ui/CPropertyPage.h"

class CalendarOptionsSheet;
class QButtonGroup;
class QSpinBox;

// The calendar's year and month.
class CalendarOptionsDatePage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20029,
        IDS_CAPTION = 1413,
        IDC_YEAR = 27642,
        IDC_YEAR_SPIN = 27643,
        IDC_JANUARY = 25303,
        IDC_DECEMBER = 24613,
        IDS_BAD_YEAR = 6889,
        kFirstYear = 1800,
        kLastYear = 9999,
    };

    // The caption is the page's in properties mode, the wizard's otherwise.
    explicit CalendarOptionsDatePage(CalendarOptionsSheet* sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    CalendarOptionsSheet* m_pSheet;
    QSpinBox* m_pYear = nullptr;
    QButtonGroup* m_pMonths = nullptr;
};
