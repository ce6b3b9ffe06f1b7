#pragma once

// The value handlers the web objects' attribute tables share.

#include "model/AttributeRows.h"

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

} // namespace WebObjectRows
