#pragma once

#include "platform/ui/CPropertyPage.h"

class CalendarEventManager;
class CalendarOptionsSheet;
class QCheckBox;
class QComboBox;

// Personal events, public holidays and their region.
class CalendarOptionsEventsPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20030,
        IDS_CAPTION = 1414,
        IDC_PERSONAL = 26091,
        IDC_HOLIDAYS = 26224,
        IDC_REGION = 26313,
    };

    // The caption is the page's in properties mode, the wizard's otherwise.
    explicit CalendarOptionsEventsPage(CalendarOptionsSheet* sheet);

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    // The regions the holiday table names, in its order, each with its
    // code; the locale is chosen when the table has it, else the
    // document's language, else the table's default region.
    static void PopulateListBox(QComboBox& list, const CalendarEventManager& events, int locale,
                                int documentLanguage);
    QComboBox* GetRegionList() const { return m_pRegion; }

protected:
    BOOL OnInitDialog() override;

private:
    CalendarOptionsSheet* m_pSheet;
    QCheckBox* m_pPersonal = nullptr;
    QCheckBox* m_pHolidays = nullptr;
    QComboBox* m_pRegion = nullptr;
};
