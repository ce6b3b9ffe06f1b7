/*
 * Declares the percentage option as a thin layer over the integer option, with both constructors
 * fixing the range so that callers pass only the value.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOptionInt.h"

template <typename Owner> class AttributeTable;

// An opacity percentage from 0 to 100.
class ScriptNavBarOptionOpacity : public ScriptNavBarOptionInt
{
    DECLARE_SERIAL(ScriptNavBarOptionOpacity)

public:
    static const AttributeTable<ScriptNavBarOptionOpacity>& GetAttributeTable();

    ScriptNavBarOptionOpacity();
    // Takes no minimum or maximum, unlike the integer option's constructor, because the range is
    // part of what this class means.
    ScriptNavBarOptionOpacity(const CString& name, const CString& description, bool hidden, bool exported,
                              ScriptNavBarExportMethod method, int value);
    ScriptNavBarOptionOpacity(const ScriptNavBarOptionOpacity& other) = default;

    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionOpacity(*this); }
    CString GetTypeName() const override { return CString(u"Opacity"); }
    CString GetValueText() const override;
    // The CSS forms give opacity and the older alpha filter; others the number.
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;
};
