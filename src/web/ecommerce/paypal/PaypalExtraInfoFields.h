#pragma once

#include "platform/mfc/CString.h"

class NameValueList;

// Whether PayPal asks for an address, and the extra question, as the extra
// customer information page keeps them and writes them.
class PaypalExtraInfoFields
{
public:
    static constexpr int kMaxQuestion = 40;

    // 0 prompted, 1 not prompted, 2 required.
    int m_nAddress = 0;
    CString m_strQuestion;

    void Save(NameValueList& values, int kind) const;
    void Load(const NameValueList& values);
    // Whether the kind carries the address and note fields.
    static bool WritesFields(int kind);
};
