#pragma once

#include "platform/mfc/CString.h"

class ECommActionInfo;
class NameValueList;

// The account that receives the payment and the button kind, as the start
// page keeps them and writes them.
class PaypalStartFields
{
public:
    bool m_bUseSiteDefault = true;
    CString m_strAccount;
    int m_nKind = 0;

    // From a link's or a form's fields and action record.
    void Load(const NameValueList& values, const ECommActionInfo& action);
    // The action's account choice and kind, then "cmd" and the account
    // field of the kind.
    void Save(NameValueList& values, ECommActionInfo& action) const;
    // "cmd" (and "display") of the kind alone.
    static void WriteCommand(int kind, NameValueList& values);
};
