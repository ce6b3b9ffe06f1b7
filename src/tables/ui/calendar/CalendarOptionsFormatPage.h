#pragma once

#include <memory>

#include "platform/ui/CPropertyPage.h"

class CalendarOptionsSheet;
class CalendarTableObject;
class TableFormatPicker;

// The calendar's table format, shown on a calendar of the chosen settings.
class CalendarOptionsFormatPage : public CPropertyPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20031,
        IDS_CAPTION = 1415,
        IDC_EDIT = 24766,
    };

    // The caption is the page's in properties mode, the wizard's otherwise.
    explicit CalendarOptionsFormatPage(CalendarOptionsSheet* sheet);
    ~CalendarOptionsFormatPage() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnWizardFinish() override;

protected:
    BOOL OnInitDialog() override;

private:
    void OnSelectFormat();
    void ShowPreview();

    CalendarOptionsSheet* m_pSheet;
    std::unique_ptr<TableFormatPicker> m_pPicker;
    std::unique_ptr<CalendarTableObject> m_pPreview;
};
