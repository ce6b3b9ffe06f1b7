#pragma once

#include "tables/ui/calendar/CalendarWizardPage.h"

class DoPreviewWnd;
class QListWidget;

// The calendar style, chosen from the list of styles with a preview.
class CalendarWizardStep5 : public CalendarWizardPage
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDD = 20039,
        IDC_STYLES = 24299,
        IDC_PREVIEW = 24298,
        IDC_HINT = 24291,
    };

    explicit CalendarWizardStep5(CalendarWizard* wizard);

    // The selected entry's text becomes the style name; a style of that
    // name is applied to the preview calendar, which is drawn again.
    void OnSelectionChanged();
    QListWidget* GetStyleList() const { return m_pList; }
    DoPreviewWnd* GetPreview() const { return m_pPreview; }

protected:
    BOOL OnInitDialog() override;

private:
    QListWidget* m_pList = nullptr;
    DoPreviewWnd* m_pPreview = nullptr;
};
