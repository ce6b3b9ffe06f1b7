#pragma once

#include <QString>

#include "platform/mfc/CString.h"

class NameValueList;

// The one item a PayPal button sells: name, id, currency, price, tax and
// weight, as the item details page keeps them and writes them.
class PaypalItemFields
{
public:
    static constexpr int kMaxText = 127;

    bool m_bCustomerNamesItem = false;
    CString m_strName;
    CString m_strId;
    bool m_bCustomerSetsAmount = false;
    CString m_strPrice;
    int m_nCurrency = 0;
    bool m_bOverrideTax = false;
    CString m_strTax;
    bool m_bHasWeight = false;
    CString m_strWeight;
    CString m_strWeightUnit = u"lbs";

    // Cart kinds and database records never leave the name or the amount
    // to the customer.
    void Load(const NameValueList& values, bool cartOrRecord);
    // Sets fields only, never removes one.
    void Save(NameValueList& values) const;
    void LoadFromRecord(const NameValueList& record);
    void SaveToRecord(NameValueList& record) const;

    // A price as typed: false when it is not a number of at least 0.005
    // (an empty text is kept empty when allowed); else two decimals.
    static bool ReadPrice(const QString& text, bool emptyAllowed, CString& price);
    // A tax: a number not below 0, two decimals.
    static bool ReadTax(const QString& text, CString& tax);
    // A weight: empty for none, else a number not below 0, two decimals.
    static bool ReadWeight(const QString& text, bool& hasWeight, CString& weight);
};
