/*
 * Declares a cloneable, serializable option that owns two border objects and the second variable
 * name they are exported under. Because the borders sit in unique pointers, copying runs through
 * hand-written members: Clone uses the copy constructor, and assignment forwards to Assign.
 * Callers read the borders through borrowed pointers and replace them through SetBorders.
 */
#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/values/ScriptNavBarBorder.h"

// A border for the normal state under the option's name and one for the
// rollover state under the rollover name (typically a selector and its
// hover selector).
template <typename Owner> class AttributeTable;

class ScriptNavBarOptionRolloverBorder : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionRolloverBorder)

public:
    static const AttributeTable<ScriptNavBarOptionRolloverBorder>& GetAttributeTable();

    ScriptNavBarOptionRolloverBorder();
    ScriptNavBarOptionRolloverBorder(const CString& name, const CString& rolloverName, const CString& description,
                                     bool hidden, bool exported, ScriptNavBarExportMethod method,
                                     const ScriptNavBarBorder* normal, const ScriptNavBarBorder* rollover);
    // Has to be written out, since the unique_ptr members delete the implicit copy constructor and
    // Clone depends on this one.
    ScriptNavBarOptionRolloverBorder(const ScriptNavBarOptionRolloverBorder& other);
    ~ScriptNavBarOptionRolloverBorder() override;

    ScriptNavBarOptionRolloverBorder& operator=(const ScriptNavBarOptionRolloverBorder& other)
    {
        Assign(other);
        return *this;
    }
    void Assign(const ScriptNavBarOptionRolloverBorder& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionRolloverBorder(*this); }
    CString GetTypeName() const override { return CString(u"Rollover Border"); }
    CString GetValueText() const override;
    // Both variables, for CSS and CSS File only.
    void CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter, bool flash, bool quoteMode,
                       const WebEditCommand* command) const override;

    const CString& GetRolloverName() const { return m_strRolloverName; }
    // The option keeps ownership, so the caller must not delete the result. A side that holds no
    // border gives null.
    const ScriptNavBarBorder* GetNormalBorder() const { return m_pNormal.get(); }
    const ScriptNavBarBorder* GetRolloverBorder() const { return m_pRollover.get(); }
    void SetBorders(const ScriptNavBarBorder* normal, const ScriptNavBarBorder* rollover);

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strRolloverName;
    // Each option has its own border objects, so two options can never point at the same one
    // through these members.
    std::unique_ptr<ScriptNavBarBorder> m_pNormal;
    std::unique_ptr<ScriptNavBarBorder> m_pRollover;
};
