#pragma once

#include "platform/mfc/CString.h"

class CmdTransaction;
class DornelDoc;
class ECommArea;
class ECommFormObject;
class ECommMergeForm;
class ECommFormLayoutMgr;
class NameValueList;
struct ECommFormLayoutChoice;
class PaypalButtonFields;
struct ECommVisitorItem;

// Builds or rebuilds a PayPal form or repeating form from the button's
// fields: its submission, its field list in PayPal's order, and the
// quantity box, option controls and picture button through its layout
// manager. With a transaction every change is an undoable command of it;
// without one (a form not placed yet) the form is changed directly.
class PaypalFormBuilder
{
public:
    // Kinds 0 and 2 take the layout kind and labels chosen for them, and
    // every form kind its button; a button picture that does not load
    // leaves the form's button as it was and is named in failedFile.
    static void UpdateForm(DornelDoc* document, CmdTransaction* transaction, ECommFormObject& form,
                           const PaypalButtonFields& fields, bool reformat, CString* failedFile = nullptr);
    // The currency is the code prices in the product database are in.
    static void UpdateMergeForm(DornelDoc* document, CmdTransaction* transaction, ECommMergeForm& form,
                                const PaypalButtonFields& fields, const CString& currency, bool reformat);

private:
    // Item 0's name and price labels, made, rewritten or deleted; a
    // repeating form's are merge fields.
    static void UpdateItemLabels(ECommFormLayoutMgr& manager, ECommVisitorItem& item, const NameValueList& values,
                                 const PaypalButtonFields& fields);
};
