#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class ECommFormObject;
class ECommMergeForm;
class PaypalButtonFields;

// Builds or rebuilds a PayPal form or repeating form from the button's
// fields: its submission, its field list in PayPal's order, and the
// quantity box, option controls and picture button through its layout
// manager. With a transaction every change is an undoable command of it;
// without one (a form not placed yet) the form is changed directly.
class PaypalFormBuilder
{
public:
    static void UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                           const PaypalButtonFields& fields, bool reformat);
    // The currency is the code prices in the product database are in.
    static void UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction, ECommMergeForm& form,
                                const PaypalButtonFields& fields, const CString& currency, bool reformat);
};
