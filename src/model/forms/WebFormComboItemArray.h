#pragma once

#include <vector>

#include "model/forms/WebFormComboItem.h"

// The entries of a list in order, owned.
class WebFormComboItemArray : public std::vector<WebFormComboItem>
{
public:
    // Every entry's value followed by ";".
    CString GetValueList() const;
    // Reading appends the entries read.
    void Serialize(CArchive& ar);
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);
};
