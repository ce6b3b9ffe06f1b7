#pragma once

#include <memory>

#include "dialogs/IUserDetailsPage.h"
#include "platform/mfc/CObject.h"

class CalendarDetailsYearDlg;

// The calendar year page as the user-details sheet asks for it by name:
// there when the document holds a calendar.
class CalendarDetailsYearRequest : public CObject, public IUserDetailsPage
{
    DECLARE_DYNCREATE(CalendarDetailsYearRequest)

public:
    CalendarDetailsYearRequest();
    ~CalendarDetailsYearRequest() override;

    bool Applies(DornelDoc* document) const override;
    CPropertyPage* GetPage(DornelDoc* document) override;
    Kernel::CPtr<DocumentCmd> TakeCommand() override;

private:
    std::unique_ptr<CalendarDetailsYearDlg> m_pPage;
};
