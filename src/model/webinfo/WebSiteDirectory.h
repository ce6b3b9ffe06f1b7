#pragma once

#include <vector>

#include "platform/mfc/CObject.h"
#include "platform/mfc/CString.h"

// A folder of the published site: its name and the folder it lies in
// (none for the site root). A folder lists its child folders without
// owning them; whoever made a folder deletes it.
class WebSiteDirectory : public CObject
{
    DECLARE_DYNAMIC(WebSiteDirectory)

public:
    WebSiteDirectory(WebSiteDirectory* parent, const CString& name, int version = 1);
    ~WebSiteDirectory() override;
    WebSiteDirectory(const WebSiteDirectory&) = delete;
    WebSiteDirectory& operator=(const WebSiteDirectory&) = delete;

    enum Kind
    {
        Root = 0,
        User = 1
    };

    const CString& GetName() const { return m_strName; }
    // Root for a folder made without a parent, else User.
    int GetType() const { return m_nType; }
    void SetType(int type) { m_nType = type; }
    // Listed in robots.txt so that search engines leave it out.
    bool GetAddToRobot() const { return m_bAddToRobot; }
    void SetAddToRobot(bool add) { m_bAddToRobot = add; }
    WebSiteDirectory* GetParent() const { return m_pParent; }
    int GetVersion() const { return m_nVersion; }
    const std::vector<WebSiteDirectory*>& GetChildren() const { return m_children; }

    // Makes the folder a child of this one (taking it from its former
    // parent); a folder that holds this one is refused.
    bool AddChild(WebSiteDirectory* child);
    void RemoveChild(WebSiteDirectory* child);
    // Points every child back at this folder (after the children were read).
    void RelinkChildren();

    // The names from below the root down to this folder, each followed by
    // '/'; empty for the root.
    CString GetWebPath() const;
    // The parents' names and this one joined by '\'; empty for the root.
    CString GetPath() const;
    // The first child of that name ignoring case, or null.
    WebSiteDirectory* FindChild(const CString& name) const;
    // The folder a '/'-separated path leads to from this one ("a/" ends at
    // the child a; empty is this folder); null when a part is missing.
    WebSiteDirectory* FindByPath(const CString& path) const;

private:
    WebSiteDirectory* m_pParent;
    CString m_strName;
    int m_nVersion;
    int m_nType;
    bool m_bAddToRobot = false;
    std::vector<WebSiteDirectory*> m_children;
};
