#pragma once

#include "platform/mfc/CString.h"

class CalendarData;
class DornelDoc;

// The calendar wizard of a picture calendar ("CalendarWizardRequest"): the
// caller fills its answers, runs it, and reads them back after Finish
// (ID_WIZFINISH; IDCANCEL otherwise).
class ICalendarWizard
{
public:
    struct Answers
    {
        int year = 0;
        // 0 January to 11 December.
        int month = 0;
        // 0 Sunday, 1 Monday.
        int weekStart = 1;
        // 0 initials, 1 abbreviated, 2 full names.
        int dayNames = 0;
        // 0 yes, 1 no.
        int roomToWrite = 0;
        // 0 yes, 1 no; the wizard does not ask it.
        int monthName = 1;
        CString styleName;
    };

    virtual ~ICalendarWizard() = default;

    virtual void SetDocument(DornelDoc* document) = 0;
    virtual Answers& GetAnswers() = 0;
    // The style the preview shows until another is chosen.
    virtual void SetPreviewStyle(const CalendarData& style) = 0;
    virtual int Run() = 0;
};
