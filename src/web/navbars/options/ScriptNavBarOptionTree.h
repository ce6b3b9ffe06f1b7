#pragma once

#include "model/Tree.h"
#include "platform/mfc/CString.h"
#include "web/navbars/options/ScriptNavBarOptionList.h"

template <typename Owner> class AttributeTable;

class INavBarExporter;
class NameValueList;
class ScriptNavBarOption;
class WebEditCommand;

// A group of a navigation bar's options: its variable name, label, its own
// option list and sub-groups (its children). Published as one object
// literal whose members are the options and, by name, the groups.
class ScriptNavBarOptionTree : public Tree
{
    DECLARE_SERIAL(ScriptNavBarOptionTree)

public:
    // The name, label, hidden flag and own options; the groups are the
    // node's children, stored after the rows.
    static const AttributeTable<ScriptNavBarOptionTree>& GetAttributeTable();

    ScriptNavBarOptionTree() = default;
    ScriptNavBarOptionTree(const ScriptNavBarOptionTree& other);
    ScriptNavBarOptionTree& operator=(const ScriptNavBarOptionTree&) = delete;
    ~ScriptNavBarOptionTree() override;

    virtual ScriptNavBarOptionTree* Clone() const;
    // Fields, a deep copy of the list and clones of the other's groups in
    // place of this node's.
    Tree& Assign(const Tree& other) override;

    // The first option of the name in pre-order: own list, then groups.
    ScriptNavBarOption* FindOption(const CString& name) const;
    virtual bool HasOptions(bool includeHidden) const;
    // Marks the node alone as selected in the whole subtree.
    void SetSelectedGroup(const ScriptNavBarOptionTree* node);
    // The parent's path, ".", the name; the root's own name.
    CString GetPath() const;
    bool CheckExportConflicts(CString& messages) const;
    // The object literal of the node into script; empty when nothing is
    // written. Extra members (only for the outermost call) follow the
    // node's own options unquoted.
    void WriteExport(CString& script, CString& css, NameValueList& flashVars, INavBarExporter* exporter, bool flash,
                     bool quoteMode, const WebEditCommand* command, const NameValueList* extraMembers) const;
    // Names, labels, hidden flags, lists and groups alike; the selection
    // marks do not count.
    bool IsEqual(const ScriptNavBarOptionTree& other) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    bool IsHidden() const { return m_bHidden; }
    void SetHidden(bool hidden) { m_bHidden = hidden; }
    bool IsSelected() const { return m_bSelected; }
    ScriptNavBarOptionList& GetOptionList() { return m_OptionList; }
    const ScriptNavBarOptionList& GetOptionList() const { return m_OptionList; }

    ScriptNavBarOptionTree* GetFirstGroup() const;
    ScriptNavBarOptionTree* GetNextGroup() const;
    // The child group at the position, or null.
    ScriptNavBarOptionTree* GetGroupAt(int index) const;
    int GetGroupCount() const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

protected:
    bool ListHasOptions(bool includeHidden) const;
    bool GroupsHaveOptions(bool includeHidden) const;

private:
    CString m_strName;
    CString m_strDescription;
    bool m_bHidden = false;
    ScriptNavBarOptionList m_OptionList;
    bool m_bSelected = false;
};

// The value of the first option of the name when it is a Bool option; the
// default otherwise, also without a tree.
bool GetTreeBoolOption(const ScriptNavBarOptionTree* tree, const CString& name, bool def);
