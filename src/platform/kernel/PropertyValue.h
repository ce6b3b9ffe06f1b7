#pragma once

#include "platform/kernel/CVariant.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CString.h"

// One value of a property pass, named once with its default, for the layers
// below the typed readers and writers: written as toVariant(value) unless it
// equals the default (always when the node writes every value); read through
// fromVariant(stored, value), or set to the default when the key is missing
// and the node fills defaults. Answers false only when a stored value does
// not convert, and leaves the value as it was then.
template <typename T, typename ToVariant, typename FromVariant>
bool ExchangeValue(PropertyExchange& ex, const CString& key, T& value, const T& defaultValue,
                   ToVariant toVariant, FromVariant fromVariant)
{
    IClassProperty* node = ex.GetNode();
    if (ex.IsStoring()) {
        if (!(value == defaultValue) || node->WritesAllValues())
            node->SetValue(key, toVariant(value));
        return true;
    }
    CVariant stored;
    if (!node->GetValue(key, stored)) {
        if (node->FillsDefaults())
            value = defaultValue;
        return true;
    }
    T read = value;
    if (!fromVariant(stored, read))
        return false;
    value = read;
    return true;
}
