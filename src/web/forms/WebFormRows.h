#pragma once

// The value handlers of the form controls' attribute tables.

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/IClassProperty.h"
#include "web/forms/WebFormBaseObject.h"
#include "web/forms/WebFormValidationInfo.h"

namespace WebFormRows {

// A character the property form keeps as an int and the archive as a word.
struct AccessKey : Attr::PlainValue<char16_t>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, char16_t& value, const char16_t& def) const
    {
        int number = value;
        ::Exchange(ex, key, number, int(def));
        value = static_cast<char16_t>(number);
        return true;
    }
    void Serialize(CArchive& ar, char16_t& value) const
    {
        WORD word = value;
        VCFF::Serialize(ar, word);
        value = static_cast<char16_t>(word);
    }
    char16_t Other(const char16_t& def, int seed) const { return char16_t(def + u'a' + seed); }
};

// A text whose placeholder words are stored as tokens; a read may pass the
// translation hook, in the archive (archived) or the property form (read).
struct PlaceholderText : Attr::PlainValue<CString>
{
    explicit PlaceholderText(bool archived = false, bool read = false)
        : translateArchived(archived), translateRead(read)
    {
    }
    bool translateArchived;
    bool translateRead;

    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        WebFormBaseObject::ExchangePlaceholderText(ex, key, value, translateRead, def);
        return true;
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        WebFormBaseObject::SerializePlaceholderText(ar, value, true, translateArchived);
    }
    CString Other(const CString& def, int seed) const { return Attr::OtherText(def, seed); }
};

// The validation, its own properties in a child whose refusal refuses the
// read; the archive's own form.
struct Validation : Attr::PlainValue<WebFormValidationInfo>
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, WebFormValidationInfo& value,
                  const WebFormValidationInfo&) const
    {
        if (ex.IsStoring())
            return ExchangeEmbedded(ex, key, &value);
        IClassProperty* child = ex.GetNode()->FindChild(key);
        return !child || value.SetProperties(child);
    }
    void Serialize(CArchive& ar, WebFormValidationInfo& value) const { value.Serialize(ar); }
    WebFormValidationInfo Other(const WebFormValidationInfo& def, int seed) const
    {
        WebFormValidationInfo other = def;
        other.SetEmail(true, Attr::OtherText(CString(), seed));
        return other;
    }
};

} // namespace WebFormRows
