#pragma once

#include "model/forms/NameValueList.h"
#include "platform/mfc/CString.h"

class ECommActionInfo;

// How PayPal's own pages look and where the customer goes afterwards, as
// the payment pages page keeps them and writes them.
class PaypalPaymentFields
{
public:
    static constexpr int kMaxPageStyle = 30;
    static constexpr int kMaxContinueText = 40;

    struct LoginCountry
    {
        const char16_t* name;
        const char16_t* code;
    };

    CString m_strPageStyle;
    CString m_strContinueText;
    CString m_strSuccessUrl;
    CString m_strCancelUrl;
    // Two letters, or empty for PayPal's default.
    CString m_strLoginCountry;
    // Free fields, kept in the action's advanced options.
    NameValueList m_Advanced;

    // Each field only when its text is not empty; "cbt" only with "return".
    void Save(NameValueList& values, ECommActionInfo& action) const;
    void Load(const NameValueList& values, const ECommActionInfo& action);

    static int GetLoginCountryCount();
    static const LoginCountry& GetLoginCountry(int index);
};
