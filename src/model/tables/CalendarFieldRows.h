#pragma once

// The value handlers of the calendar's fields: values read through the
// kernel's property values, where a value of another type is passed over
// and the field keeps what it holds.

#include "platform/common/files/VCFF.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/kernel/PropertyValues.h"

namespace CalendarFieldRows {

// A number archived as a word.
struct WordNumber : Attr::PlainValue<int>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, int& value, const int& def) const
    {
        Kernel::Props::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
    int Other(const int& def, int seed) const { return def + 1 + seed; }
};

struct OnOff : Attr::PlainValue<bool>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, bool& value, const bool& def) const
    {
        Kernel::Props::Exchange(ex, key, value, def);
        return true;
    }
    void Serialize(CArchive& ar, bool& value) const { VCFF::Serialize(ar, value); }
    bool Other(const bool& def, int) const { return !def; }
};

struct Text : Attr::PlainValue<CString>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString&) const
    {
        Kernel::Props::Exchange(ex, key, value);
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const { VCFF::Serialize(ar, value); }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

} // namespace CalendarFieldRows
