#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

class INavBarExporter;
class NameValueList;
class ScriptNavBarOptionTree;
class WebEditCommand;

// A named set of option values of one navigation-bar type, shared by the
// bars of that type that use it; its id is the class of its published CSS.
class NavBarStyle : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(NavBarStyle)

public:
    // The name, id, type and option tree; the archive holds nothing.
    static const AttributeTable<NavBarStyle>& GetAttributeTable();

    NavBarStyle();
    NavBarStyle(const NavBarStyle& other);
    NavBarStyle& operator=(const NavBarStyle&) = delete;
    ~NavBarStyle() override;

    void Assign(const NavBarStyle& other);
    virtual NavBarStyle* Clone() const;
    bool IsEqual(const NavBarStyle& other) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetId() const { return m_strId; }
    void SetId(const CString& id) { m_strId = id; }
    const CString& GetType() const { return m_strType; }
    void SetType(const CString& type) { m_strType = type; }
    ScriptNavBarOptionTree* GetOptionTree() const { return m_pOptions.get(); }
    // Takes the tree; the previous one is deleted with deleteOld, else
    // handed back.
    ScriptNavBarOptionTree* SetOptionTree(ScriptNavBarOptionTree* tree, bool deleteOld);

    // The option values as a script object; "null" when there are none.
    void WriteOptionsScript(CString& script, CString& css, NameValueList& flashVars, INavBarExporter* exporter,
                            bool quoteMode, const WebEditCommand* command) const;
    // Whether the tree's root list holds a resource-file option (a Flash bar).
    bool HasResourceFileOption() const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strName;
    CString m_strId;
    CString m_strType;
    std::unique_ptr<ScriptNavBarOptionTree> m_pOptions;
};
