/*
 * Runs the wizard on a copy of the request's answers and takes the edited copy back when the user
 * finishes.
 */
#include "tables/ui/calendar/CalendarWizardRequest.h"

#include "tables/ui/calendar/CalendarWizard.h"

IMPLEMENT_DYNCREATE(CalendarWizardRequest, CObject)

CalendarWizardRequest::CalendarWizardRequest() = default;
CalendarWizardRequest::~CalendarWizardRequest() = default;

void CalendarWizardRequest::SetPreviewStyle(const CalendarData& style)
{
    m_pStyle = std::make_unique<CalendarData>(style);
}

int CalendarWizardRequest::Run()
{
    CalendarWizard wizard(m_pDocument);
    wizard.Answers() = m_answers;
    if (m_pStyle)
        wizard.ApplyPreviewStyle(*m_pStyle);
    const int result = int(wizard.DoModal());
    // Any other result leaves m_answers untouched, so cancelled edits are dropped with the local
    // wizard.
    if (result == ID_WIZFINISH)
        m_answers = wizard.Answers();
    return result;
}
