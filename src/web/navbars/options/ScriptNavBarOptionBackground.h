/*
 * Holds an optional background value as one kind of navigation bar option. The option owns its
 * value through a unique_ptr: Clone goes through the copy constructor, assignment goes through
 * Assign, and a null pointer stands for "not set". GetValue lends the held object without giving
 * it away.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarBackground.h"

// A CSS background value, or none ("not set").
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionBackground : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionBackground)

public:
    static const AttributeTable<ScriptNavBarOptionBackground>& GetAttributeTable();

    ScriptNavBarOptionBackground();
    ScriptNavBarOptionBackground(const CString& name, const CString& description, bool hidden, bool exported,
                                ScriptNavBarExportMethod method, const ScriptNavBarBackground* value);
    ScriptNavBarOptionBackground(const ScriptNavBarOptionBackground& other);
    ~ScriptNavBarOptionBackground() override;

    // Written out because the unique_ptr member rules out a generated copy assignment; Assign does
    // the work.
    ScriptNavBarOptionBackground& operator=(const ScriptNavBarOptionBackground& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionBackground& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionBackground(*this); }
    CString GetTypeName() const override { return CString(u"Background"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    // Null when not set. The option keeps ownership, so the pointer must not be deleted or kept
    // past the option's life.
    const ScriptNavBarBackground* GetValue() const { return m_pValue.get(); }
    // Keeps a copy, or none.
    void SetValue(const ScriptNavBarBackground* value);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<ScriptNavBarBackground> m_pValue;
};
