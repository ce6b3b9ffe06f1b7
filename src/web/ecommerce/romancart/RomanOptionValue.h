#pragma once

#include <QString>

#include "platform/mfc/CString.h"

// The value of a RomanCart option choice with what it changes packed in
// braces after it: "Large {2.50W0.5}" adds 2.50 to the price and 0.5 to
// the weight, "Large {W0.5}" only the weight, "Large{exclude}" is a
// choice that cannot be bought.
struct RomanOptionValue
{
    CString value;
    CString priceChange;
    CString weightChange;
    bool excluded = false;

    // Text that holds no "{" before a "}" is a plain value, whole.
    static RomanOptionValue Unpack(const CString& text);
    // A disabled choice drops its changes and is marked "{exclude}".
    static CString Pack(const CString& value, const CString& priceChange, const CString& weightChange,
                        bool disabled);
    // A change as typed: empty for none, else one number above 0. The text
    // is kept as typed, blanks aside.
    static bool ReadChange(const QString& text, CString& change);
};
