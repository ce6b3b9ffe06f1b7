/*
 * Carries the document, answers and preview style into the wizard and the answers out again. The
 * caller sets them before Run and reads GetAnswers afterwards.
 */
#pragma once

#include <memory>

#include "commands/tables/ICalendarWizard.h"
#include "model/settings/CalendarData.h"
#include "platform/mfc/CObject.h"

// The calendar wizard as the Edit Calendar command asks for it by name.
class CalendarWizardRequest : public CObject, public ICalendarWizard
{
    DECLARE_DYNCREATE(CalendarWizardRequest)

public:
    CalendarWizardRequest();
    ~CalendarWizardRequest() override;

    void SetDocument(DornelDoc* document) override { m_pDocument = document; }
    Answers& GetAnswers() override { return m_answers; }
    void SetPreviewStyle(const CalendarData& style) override;
    int Run() override;

private:
    DornelDoc* m_pDocument = nullptr;
    Answers m_answers;
    // A copy of the caller's style; while null, Run leaves the preview calendar's style alone.
    std::unique_ptr<CalendarData> m_pStyle;
};
