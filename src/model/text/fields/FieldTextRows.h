#pragma once

// The value handler of a field's value with the texts around it, for the
// tables of the text fields a wizard fills.

#include "model/text/fields/GlyphFieldText.h"
#include "platform/kernel/AttributeRowKinds.h"
#include "platform/mfc/CArchive.h"

namespace FieldTextRows {

// The value under the key, then "prefix" and "postfix"; the three archive
// strings. A refused node or a failed read leaves the texts as they were.
struct Decorated : Attr::PlainValue<GlyphFieldText::DecoratedValue>
{
    using Texts = GlyphFieldText::DecoratedValue;
    bool Exchange(PropertyExchange& ex, const char16_t* key, Texts& value, const Texts&) const
    {
        return value.Exchange(ex, key);
    }
    void Serialize(CArchive& ar, Texts& value) const
    {
        if (ar.IsStoring()) {
            value.Serialize(ar);
            return;
        }
        Texts read;
        read.Serialize(ar);
        value = read;
    }
    bool Equal(const Texts& a, const Texts& b) const
    {
        return a.value == b.value && a.prefix == b.prefix && a.postfix == b.postfix;
    }
    Texts Other(const Texts& def, int seed) const
    {
        return Texts{Attr::OtherText(def.value, seed), def.prefix + u"(", def.postfix + u")"};
    }
};

} // namespace FieldTextRows
