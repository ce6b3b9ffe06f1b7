#pragma once

#include "tables/ui/calendar/CalendarEventsSubDlg.h"

class CalendarEvent;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The events as a list: every personal event, or the region's holidays of
// the coming year by their next day.
class CalendarEventsListDlg : public CalendarEventsSubDlg
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20026,
        IDC_PERSONAL = 26091,
        IDC_HOLIDAYS = 26224,
        IDC_LIST = 24885,
        IDS_DATE = 1893,
        IDS_EVENT = 2341,
    };
    enum Mode
    {
        PersonalEvents = 0,
        PublicHolidays = 1
    };
    static constexpr int kListedDays = 365;

    explicit CalendarEventsListDlg(CalendarEventsDlg* dialog);

    bool UsesRegion() const override { return m_nMode == PublicHolidays; }
    void OnRegionChanged() override;
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    void PopulateList();
    void OnNew();
    void OnEdit();
    void OnDelete();
    // A click on the column's header: dates by next occurrence, texts as
    // they stand; the first click sorts up, the next down.
    void SortByColumn(int column);

    QTreeWidget* GetList() const { return m_pList; }
    QRadioButton* GetPersonalButton() const { return m_pPersonal; }
    QRadioButton* GetHolidaysButton() const { return m_pHolidays; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdateButtons();
    CalendarEvent* EventOf(const QTreeWidgetItem* item) const;
    void WriteRow(QTreeWidgetItem* item, CalendarEvent* event, const QDate& date) const;
    void SortRows(bool byDate, bool descending);

    int m_nMode = PersonalEvents;
    QRadioButton* m_pPersonal;
    QRadioButton* m_pHolidays;
    QTreeWidget* m_pList;
    bool m_bDateDescending = false;
    bool m_bTextDescending = false;
};
