/*
 * Declares a navigation bar option whose value is one string, held by value and readable as plain
 * text for display or as a quoted literal for export. Since the string is the only state added to
 * the base, the compiler's member-wise copy is enough, and Clone builds on it.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A free text.
class ScriptNavBarOptionString : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionString)

public:
    static const AttributeTable<ScriptNavBarOptionString>& GetAttributeTable();

    // DECLARE_SERIAL needs a constructor without arguments to create the object before its data is
    // read.
    ScriptNavBarOptionString() = default;
    ScriptNavBarOptionString(const CString& name, const CString& description, bool hidden, bool exported,
                             ScriptNavBarExportMethod method, const CString& value);
    ScriptNavBarOptionString(const ScriptNavBarOptionString& other) = default;

    void Assign(const ScriptNavBarOptionString& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // The caller gets a new object and must take ownership of it.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionString(*this); }
    CString GetTypeName() const override { return CString(u"String"); }
    CString GetValueText() const override { return m_strValue; }
    // The text quoted; for FlashVars escaped for a URL first.
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    // The reference points at the member, so a later SetValue changes what it shows.
    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strValue;
};
