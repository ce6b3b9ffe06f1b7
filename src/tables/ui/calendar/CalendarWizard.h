#pragma once

#include <memory>
#include <vector>

#include "commands/tables/ICalendarWizard.h"
#include "platform/ui/CPropertySheet.h"

class CalendarData;
class CalendarObject;
class CPropertyPage;
class DornelDoc;

// The six steps that edit a picture calendar: year and month, the week's
// first day and the day names, room to write, and the calendar style with
// a preview. The sheet only keeps the answers; the Edit Calendar command
// fills them and applies them after Finish.
class CalendarWizard : public CPropertySheet
{
    Q_OBJECT

public:
    enum : UINT
    {
        IDS_CAPTION = 1411,
    };

    explicit CalendarWizard(DornelDoc* document, QWidget* parent = nullptr);
    ~CalendarWizard() override;

    DornelDoc* GetDocument() const { return m_pDocument; }
    ICalendarWizard::Answers& Answers() { return m_answers; }
    // The picture calendar of the box (0, 0)-(1000, 1000) the style step
    // draws.
    CalendarObject* GetPreviewCalendar() const { return m_pPreview.get(); }
    void ApplyPreviewStyle(const CalendarData& style);

    INT_PTR DoModal() override;

private:
    DornelDoc* m_pDocument;
    ICalendarWizard::Answers m_answers;
    std::unique_ptr<CalendarObject> m_pPreview;
    std::vector<std::unique_ptr<CPropertyPage>> m_pages;
};
