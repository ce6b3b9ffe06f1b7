/*
 * Declares an option that owns at most one border and gives out only a const pointer to it.
 * Changes go through SetBorder, Assign or property exchange, while copying and cloning make a
 * border of their own for the new option. The value text and the export value both depend on
 * whether a border is held.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

// An underline drawn as a bottom border; only the border's bottom side
// counts.
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionUnderline : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionUnderline)

public:
    static const AttributeTable<ScriptNavBarOptionUnderline>& GetAttributeTable();

    ScriptNavBarOptionUnderline();
    ScriptNavBarOptionUnderline(const CString& name, const CString& description, bool hidden, bool exported,
                                ScriptNavBarExportMethod method, const ScriptNavBarBorder* border);
    ScriptNavBarOptionUnderline(const ScriptNavBarOptionUnderline& other);
    ~ScriptNavBarOptionUnderline() override;

    ScriptNavBarOptionUnderline& operator=(const ScriptNavBarOptionUnderline& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionUnderline& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    // Goes through the copy constructor, so the clone has its own border; the caller owns the
    // result.
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionUnderline(*this); }
    CString GetTypeName() const override { return CString(u"CSS Underline (Bottom Border)"); }
    CString GetValueText() const override;
    CString GetExportValue(INavBarExporter* exporter, bool flash, const WebEditCommand* command) const override;

    const ScriptNavBarBorder* GetBorder() const { return m_pBorder.get(); }
    void SetBorder(const ScriptNavBarBorder* border);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    // Null means no border: GetValueText then shows a resource string and GetExportValue adds no
    // property.
    std::unique_ptr<ScriptNavBarBorder> m_pBorder;
};
