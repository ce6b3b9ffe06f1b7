#pragma once

#include "platform/mfc/CDocument.h"

// The document of the program's own send-mail window. No window of the
// program is opened on one yet; the template (SendMailTemplateFactory)
// makes them.
class SendMailDoc : public CDocument
{
    DECLARE_DYNCREATE(SendMailDoc)
};
