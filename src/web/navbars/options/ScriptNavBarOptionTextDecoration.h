/*
 * Declares the option for a text decoration that can be switched off. Reading is split between the
 * flag and the bits, while writing takes both in one call so that they stay in step.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

template <typename Owner> class AttributeTable;

// A CSS text decoration, or none set.
class ScriptNavBarOptionTextDecoration : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionTextDecoration)

public:
    static const AttributeTable<ScriptNavBarOptionTextDecoration>& GetAttributeTable();

    ScriptNavBarOptionTextDecoration();
    ScriptNavBarOptionTextDecoration(const CString& name, const CString& description, bool hidden,
                                     bool exported, ScriptNavBarExportMethod method, bool enable,
                                     int decoration);
    // Both fields are plain values, so the member-wise copy is complete and Clone can rely on it.
    ScriptNavBarOptionTextDecoration(const ScriptNavBarOptionTextDecoration& other) = default;

    void Assign(const ScriptNavBarOptionTextDecoration& other);
    // The bits count only while the decoration is set.
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // The caller owns the returned copy.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionTextDecoration(*this); }
    CString GetTypeName() const override { return CString(u"Text Decoration"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    bool GetEnable() const { return m_bEnable; }
    // Check GetEnable first, since 1 is also what an unset decoration holds.
    int GetDecoration() const { return m_nDecoration; }
    // Not set leaves the bits at 1 (none).
    void SetValue(bool enable, int decoration);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    bool m_bEnable = false;
    // Must agree with the default in the attribute row for the bits.
    int m_nDecoration = 1;
};
