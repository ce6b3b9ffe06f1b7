#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class ECommFormObject;
class ECommMergeForm;
class RomanButtonFields;

// Builds or rebuilds a RomanCart add-to-basket form, product search form
// or repeating form from the button's fields: its submission, its hidden
// fields in RomanCart's order, and each item's check box, option controls
// and quantity box through its layout manager. With a transaction every
// change is an undoable command of it; without one (a form not placed
// yet) the form is changed directly. A button picture that does not load
// leaves the form's button as it was and is named in failedFile.
class RomanFormBuilder
{
public:
    static void UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                           const RomanButtonFields& fields, bool reformat, CString* failedFile = nullptr);
    static void UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction, ECommMergeForm& form,
                                const RomanButtonFields& fields, bool reformat, CString* failedFile = nullptr);
};
