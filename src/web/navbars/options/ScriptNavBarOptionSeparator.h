/*
 * Declares an option that only marks a place in a list, with a type name but an empty value text.
 * It adds no fields, so the defaulted copy constructor and Clone carry over just the base part.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A separator row in option lists; never published.
class ScriptNavBarOptionSeparator : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionSeparator)

public:
    // The common part alone.
    static const AttributeTable<ScriptNavBarOptionSeparator>& GetAttributeTable();

    ScriptNavBarOptionSeparator();
    ScriptNavBarOptionSeparator(const ScriptNavBarOptionSeparator& other) = default;

    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionSeparator(*this); }
    CString GetTypeName() const override { return CString(u"Separator"); }
    CString GetValueText() const override { return CString(); }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;
};
