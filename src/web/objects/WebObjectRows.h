#pragma once

// The value handlers the web objects' attribute tables share.

#include "model/AttributeRows.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "platform/common/VCFF.h"

namespace WebObjectRows {

// A text a read starts from empty: a form without the key leaves none.
struct ClearedText : Attr::String
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (ex.IsLoading())
            value.Empty();
        return String::Exchange(ex, key, value, def);
    }
};

// The same, held in the property form with the page placeholders encoded;
// the archive holds the text as it is.
struct PlaceholderText : ClearedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (ex.IsStoring()) {
            CString encoded = value;
            EncodeHtmlPlaceholders(encoded);
            return ClearedText::Exchange(ex, key, encoded, def);
        }
        const bool read = ClearedText::Exchange(ex, key, value, def);
        DecodeHtmlPlaceholders(value);
        return read;
    }
};

// An int the archive holds as a word.
struct WordInt : Attr::Int
{
    void Serialize(CArchive& ar, int& value) const { VCFF::SerializeAsWord(ar, value); }
};

// A text whose page placeholders both forms hold as their tokens: written
// encoded, read as stored (the owner turns the tokens back into words).
struct TokenText : ClearedText
{
    bool Exchange(PropertyExchange& ex, const char16_t* key, CString& value, const CString& def) const
    {
        if (ex.IsLoading())
            return ClearedText::Exchange(ex, key, value, def);
        CString encoded = value;
        EncodeHtmlPlaceholders(encoded);
        return ClearedText::Exchange(ex, key, encoded, def);
    }
    void Serialize(CArchive& ar, CString& value) const
    {
        if (ar.IsLoading()) {
            ClearedText::Serialize(ar, value);
            return;
        }
        CString encoded = value;
        EncodeHtmlPlaceholders(encoded);
        ClearedText::Serialize(ar, encoded);
    }
};

} // namespace WebObjectRows
