#pragma once

#include "platform/kernel/CPtr.h"

class CPropertyPage;
class DocumentCmd;
class DornelDoc;

// A page of the user-details sheet that lives above the dialogs, made by
// run-time class name: it says whether it belongs in the sheet for the
// document, gives its page, and after OK the command it made (or none).
class IUserDetailsPage
{
public:
    virtual ~IUserDetailsPage() = default;

    virtual bool Applies(DornelDoc* document) const = 0;
    // Made for the document on first use; owned by this object.
    virtual CPropertyPage* GetPage(DornelDoc* document) = 0;
    virtual Kernel::CPtr<DocumentCmd> TakeCommand() = 0;
};
