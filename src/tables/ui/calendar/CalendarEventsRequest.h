#pragma once

#include "commands/pages/IDocumentDlg.h"
#include "platform/mfc/CObject.h"

// The event manager as the tools command asks for it by name.
class CalendarEventsRequest : public CObject, public IDocumentDlg
{
    DECLARE_DYNCREATE(CalendarEventsRequest)

public:
    void SetUp(DornelDoc* document) override { m_pDocument = document; }
    bool Run(QWidget* parent) override;

private:
    DornelDoc* m_pDocument = nullptr;
};
