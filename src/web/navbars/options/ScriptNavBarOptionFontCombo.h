/*
 * Declares an option holding a single font name, which serves both as the value text and as the
 * source of the exported text. The string member copies itself, so the copy constructor is
 * defaulted and Clone builds on it.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"

// A forward declaration is enough here because the header only returns a reference to the table;
// code that uses the table must include its definition.
template <typename Owner> class AttributeTable;

// A font face name.
class ScriptNavBarOptionFontCombo : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionFontCombo)

public:
    static const AttributeTable<ScriptNavBarOptionFontCombo>& GetAttributeTable();

    // The member initialiser applies, so an option made this way holds Arial.
    ScriptNavBarOptionFontCombo() = default;
    ScriptNavBarOptionFontCombo(const CString& name, const CString& description, bool hidden, bool exported,
                                ScriptNavBarExportMethod method, const CString& font);
    ScriptNavBarOptionFontCombo(const ScriptNavBarOptionFontCombo& other) = default;

    void Assign(const ScriptNavBarOptionFontCombo& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionFontCombo(*this); }
    // The current font is part of the type name, so the text changes with SetFont: a new option
    // gives "Font Combo: Arial".
    CString GetTypeName() const override { return u"Font Combo: " + m_strFont; }
    CString GetValueText() const override { return m_strFont; }
    // The CSS forms give the font-family value alone; others the quoted name.
    CString GetExportValue(INavBarExporter* exporter, bool flash,
                           const WebEditCommand* command) const override;

    const CString& GetFont() const { return m_strFont; }
    void SetFont(const CString& font) { m_strFont = font; }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strFont{u"Arial"};
};
