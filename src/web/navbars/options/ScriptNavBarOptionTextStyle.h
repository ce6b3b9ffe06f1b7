/*
 * Declares the option that owns a text style, or none, along with a set of enable flags. Because
 * the style sits behind an owning pointer, copy construction and assignment are spelled out, and
 * each yields a style of its own.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarTextStyle.h"

// A partial text style, or none set, and which of its properties the bar's
// user may change.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionTextStyle : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionTextStyle)

public:
    static const AttributeTable<ScriptNavBarOptionTextStyle>& GetAttributeTable();

    ScriptNavBarOptionTextStyle();
    ScriptNavBarOptionTextStyle(const CString& name, const CString& description, bool hidden, bool exported,
                                ScriptNavBarExportMethod method, const ScriptNavBarTextStyle* style,
                                DWORD enableFlags);
    ScriptNavBarOptionTextStyle(const ScriptNavBarOptionTextStyle& other);
    ~ScriptNavBarOptionTextStyle() override;

    // The unique_ptr member rules out the implicit assignment, so this one goes through Assign and
    // its attribute rows.
    ScriptNavBarOptionTextStyle& operator=(const ScriptNavBarOptionTextStyle& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionTextStyle& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionTextStyle(*this); }
    CString GetTypeName() const override { return CString(u"Text Style"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    // The option keeps ownership. The pointer is null when no style is set, and it must not be
    // used after the style is replaced or the option destroyed.
    const ScriptNavBarTextStyle* GetStyle() const { return m_pStyle.get(); }
    void SetStyle(const ScriptNavBarTextStyle* style);
    DWORD GetEnableFlags() const { return m_dwEnableFlags; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    std::unique_ptr<ScriptNavBarTextStyle> m_pStyle;
    // The attribute row uses the same default, so keep the two equal.
    DWORD m_dwEnableFlags = 0xffff;
};
