#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class DornelDoc;
class QButtonGroup;
class QCheckBox;
class QSpinBox;
class UpdateCalendarsCmd;

// The user-details sheet's "Calendars" page: the year every calendar of the
// document moves to (this year, next year or another), whether holidays
// and personal events are written into them, and the event manager. OK
// makes the update command the sheet runs.
class CalendarDetailsYearDlg : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20022,
        IDC_YEAR = 27642,
        IDC_YEAR_SPIN = 27643,
        IDC_THIS_YEAR = 27061,
        IDC_NEXT_YEAR = 25815,
        IDC_HOLIDAYS = 26224,
        IDC_EVENTS = 26091,
        IDC_EVENT_MANAGER = 24885,
        IDS_UPDATE = 5923,
    };

    explicit CalendarDetailsYearDlg(DornelDoc* document);
    ~CalendarDetailsYearDlg() override;

    // Made on OK; null before or after a cancel.
    UpdateCalendarsCmd* GetCommand() const { return m_pCommand.get(); }
    // The command, which the caller then owns.
    UpdateCalendarsCmd* ReleaseCommand() { return m_pCommand.release(); }
    // 0 this year, 1 next year, -1 another.
    int GetYearChoice() const { return m_nYearChoice; }
    int GetCurrentYear() const { return m_nCurrentYear; }

    void OnYearChoice();
    // The year stepped: the choice follows the year shown.
    void OnYearStepped();
    void OnEvents();
    BOOL OnKillActive() override;
    void OnOK() override;

protected:
    BOOL OnInitDialog() override;

private:
    void ReadControls();
    void WriteControls();

    std::unique_ptr<UpdateCalendarsCmd> m_pCommand;
    DornelDoc* m_pDocument;
    QSpinBox* m_pYear = nullptr;
    QButtonGroup* m_pChoice = nullptr;
    QCheckBox* m_pHolidays = nullptr;
    QCheckBox* m_pEvents = nullptr;
    int m_nYearChoice = 0;
    int m_nCurrentYear = 0;
    int m_nYear = 0;
    bool m_bShowHolidays = false;
    bool m_bShowEvents = false;
};
