#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class ECommFormObject;
class ECommMergeForm;
class MalsButtonFields;

// Builds or rebuilds a Mal's add-to-basket form or repeating form from the
// button's fields: its submission, its hidden fields in the cart's order,
// and each product's quantity control and option controls through its
// layout manager. With a transaction every change is an undoable command
// of it; without one (a form not placed yet) the form is changed directly.
// A picture that does not load is named in failedFile.
class MalsFormBuilder
{
public:
    static void UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                           const MalsButtonFields& fields, bool reformat, CString* failedFile = nullptr);
    static void UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction, ECommMergeForm& form,
                                const MalsButtonFields& fields, bool reformat, CString* failedFile = nullptr);
};
