#pragma once

#include "web/navbars/options/ScriptNavBarOption.h"
#include "web/navbars/options/ScriptNavBarOptionTreeRoot.h"

// A choice among alternative sets of options: the top-level groups of its
// tree; the chosen group's options are published in the switch's place.
class ScriptNavBarOptionSwitch : public ScriptNavBarOption
{
    DECLARE_SERIAL(ScriptNavBarOptionSwitch)

public:
    // The tree of alternatives and the chosen group's place.
    static const AttributeTable<ScriptNavBarOptionSwitch>& GetAttributeTable();

    ScriptNavBarOptionSwitch();
    ScriptNavBarOptionSwitch(const CString& name, const CString& description, bool hidden, bool exported,
                             const ScriptNavBarOptionTreeRoot& tree, int index);
    ScriptNavBarOptionSwitch(const ScriptNavBarOptionSwitch& other);

    void Assign(const ScriptNavBarOptionSwitch& other);
    bool IsEqual(const ScriptNavBarOption& other) const override;
    ScriptNavBarOption* Clone() const override { return new ScriptNavBarOptionSwitch(*this); }
    CString GetTypeName() const override { return CString(u"Option Switch"); }
    // The chosen group's label.
    CString GetValueText() const override;
    void CollectExport(ScriptNavBarExportVariables& variables, INavBarExporter* exporter, bool flash, bool quoteMode,
                       const WebEditCommand* command) const override;

    ScriptNavBarOptionTreeRoot& GetOptionTree() { return m_Tree; }
    const ScriptNavBarOptionTreeRoot& GetOptionTree() const { return m_Tree; }
    // A copy of the tree's flags, options and groups.
    void SetOptionTree(const ScriptNavBarOptionTreeRoot& tree) { m_Tree.Assign(tree); }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    // The root's child at the index, or null.
    const ScriptNavBarOptionTree* GetChosenGroup() const { return m_Tree.GetGroupAt(m_nIndex); }

protected:
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    ScriptNavBarOptionTreeRoot m_Tree;
    int m_nIndex = 0;
};
