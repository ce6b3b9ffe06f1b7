#pragma once

#include <vector>

#include "model/Tree.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;

// A folder of the published site: its kind, its name and whether search
// engines are kept out of it. The folders form a tree from the site root;
// as every tree node, a folder owns the folders below it.
class WebSiteDirectory : public Tree
{
    DECLARE_SERIAL(WebSiteDirectory)

public:
    enum Kind
    {
        Root = 0,
        User = 1
    };

    // The root kind, no name.
    WebSiteDirectory();
    WebSiteDirectory(int type, const CString& name);
    // Appended to the parent's folders (a folder without a parent is a
    // root); the parent deletes it unless it is deleted first.
    WebSiteDirectory(WebSiteDirectory* parent, const CString& name);
    ~WebSiteDirectory() override = default;

    // The type, the name and the robots mark, after the tree part.
    static const AttributeTable<WebSiteDirectory>& GetAttributeTable();

    // Schema 2: the tree part, the type, the name and the robots mark.
    void Serialize(CArchive& ar) override;
    // The tree part, "Type" by name, "Name", "AddToRobot".
    bool ExchangeProperties(PropertyExchange& ex) override;

    const CString& GetName() const { return m_strName; }
    // Kept as given: the caller checks it is one published name.
    void SetName(const CString& name) { m_strName = name; }
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    // Listed in robots.txt so that search engines leave it out.
    bool GetAddToRobot() const { return m_bAddToRobot; }
    void SetAddToRobot(bool add) { m_bAddToRobot = add; }
    WebSiteDirectory* GetParentDirectory() const;
    std::vector<WebSiteDirectory*> GetChildren() const;

    // Appends the folder (taking it from its former parent); a folder that
    // holds this one is refused.
    bool AddChild(WebSiteDirectory* child);
    // Takes the folder out without deleting it.
    void RemoveChild(WebSiteDirectory* child);

    // The names from below the root down to this folder, each followed by
    // '/'; empty for the root.
    CString GetWebPath() const;
    // The parents' names below the root and this one joined by '\'; empty
    // for the root.
    CString GetPath() const;
    // The first child of that name ignoring case, or null.
    WebSiteDirectory* FindChild(const CString& name) const;
    // The folder a '/'-separated path leads to from this one ("a/" ends at
    // the child a; empty is this folder); null when a part is missing.
    WebSiteDirectory* FindByPath(const CString& path) const;

private:
    // Every child read must be a folder: the paths are made from them.
    bool HasOnlyFolderChildren() const;

    int m_nType = Root;
    CString m_strName;
    bool m_bAddToRobot = false;
};
