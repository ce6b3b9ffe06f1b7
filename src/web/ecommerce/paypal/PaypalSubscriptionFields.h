#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class NameValueList;

// A subscription's name, currency, tax, trials and billing cycle, as the
// subscription page keeps them and writes them.
class PaypalSubscriptionFields
{
public:
    // Days, weeks, months, years.
    enum Unit
    {
        Days = 0,
        Weeks = 1,
        Months = 2,
        Years = 3
    };

    struct Period
    {
        bool on = false;
        CString amount;
        int length = 1;
        int unit = Days;
    };

    bool m_bCustomerNames = false;
    CString m_strName;
    CString m_strReference;
    int m_nCurrency = 0;
    bool m_bOverrideTax = false;
    CString m_strTax;
    Period m_FirstTrial;
    Period m_SecondTrial;
    // on: the payment recurs.
    Period m_Regular;
    bool m_bStopAfter = false;
    int m_nPayments = 2;
    bool m_bReattempt = true;

    void Save(NameValueList& values) const;
    void Load(const NameValueList& values);

    static CString UnitLetter(int unit);
    // Any letter but "W", "M" and "Y" reads as days.
    static int UnitOfLetter(const CString& letter);
    // An amount as typed: a number, written with two decimals.
    static bool ReadAmount(const QString& text, CString& amount);
};
