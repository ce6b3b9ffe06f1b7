/*
 * Declares an option that carries a ready-made style list and is copied, compared, described and
 * exported through the base class interface. The list is held by value, so the defaulted copy
 * constructor, and Clone through it, rely on the list's own copying.
 */
#pragma once

#include "model/forms/NameValueList.h"
#include "web/navbars/options/ScriptNavBarOption.h"

// A fixed list of CSS declarations the template's markup needs; hidden
// from the bar's users.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionFixedStyle : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionFixedStyle)

public:
    static const AttributeTable<ScriptNavBarOptionFixedStyle>& GetAttributeTable();

    ScriptNavBarOptionFixedStyle();
    ScriptNavBarOptionFixedStyle(const CString& name, const CString& description, bool hidden, bool exported,
                                 ScriptNavBarExportMethod method, const NameValueList& styles);
    ScriptNavBarOptionFixedStyle(const ScriptNavBarOptionFixedStyle& other) = default;

    void Assign(const ScriptNavBarOptionFixedStyle& other);
    // The lists compare without regard to order.
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // Allocates the copy and hands it to the caller, who must delete it or pass it to an owner
    // such as ScriptNavBarOptionList::Append.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionFixedStyle(*this); }
    CString GetTypeName() const override { return CString(u"Fixed Style"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    // The reference points into this option, so it must not outlive it and it shows later changes
    // made by SetStyles.
    const NameValueList& GetStyles() const { return m_Styles; }
    void SetStyles(const NameValueList& styles) { m_Styles.Assign(styles); }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    NameValueList m_Styles;
};
