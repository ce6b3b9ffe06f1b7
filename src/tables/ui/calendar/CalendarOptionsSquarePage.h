#pragma once

#include "platform/ui/CPropertyPage.h"

class CalendarOptionsSheet;
class QCheckBox;
class QComboBox;
class QRadioButton;

// Options of the square layouts: the first weekday, room to write, five weeks.
class CalendarOptionsSquarePage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20033,
        IDS_CAPTION = 1417,
        IDC_START_DAY = 26807,
        IDC_ROOM_YES = 26280,
        IDC_ROOM_NO = 26266,
        IDC_FIVE_WEEKS = 25392,
    };

    // The caption is the page's in properties mode, the wizard's otherwise.
    explicit CalendarOptionsSquarePage(CalendarOptionsSheet* sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    BOOL OnInitDialog() override;

private:
    CalendarOptionsSheet* m_pSheet;
    QComboBox* m_pStartDay = nullptr;
    QRadioButton* m_pRoomYes = nullptr;
    QRadioButton* m_pRoomNo = nullptr;
    QCheckBox* m_pLimit = nullptr;
};
