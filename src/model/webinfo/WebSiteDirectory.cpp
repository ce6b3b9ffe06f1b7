#include "model/webinfo/WebSiteDirectory.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(WebSiteDirectory, CObject)

WebSiteDirectory::WebSiteDirectory(WebSiteDirectory* parent, const CString& name, int version)
    : m_pParent(nullptr), m_strName(name), m_nVersion(version), m_nType(parent ? User : Root)
{
    if (parent)
        parent->AddChild(this);
}

WebSiteDirectory::~WebSiteDirectory()
{
    if (m_pParent)
        m_pParent->RemoveChild(this);
    for (WebSiteDirectory* child : m_children)
        child->m_pParent = nullptr;
}

bool WebSiteDirectory::AddChild(WebSiteDirectory* child)
{
    if (!child)
        return false;
    for (const WebSiteDirectory* folder = this; folder; folder = folder->m_pParent)
        if (folder == child)
            return false;
    if (child->m_pParent)
        child->m_pParent->RemoveChild(child);
    child->m_pParent = this;
    m_children.push_back(child);
    return true;
}

void WebSiteDirectory::RemoveChild(WebSiteDirectory* child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end())
        return;
    m_children.erase(found);
    child->m_pParent = nullptr;
}

void WebSiteDirectory::RelinkChildren()
{
    for (WebSiteDirectory* child : m_children)
        child->m_pParent = this;
}

CString WebSiteDirectory::GetWebPath() const
{
    if (!m_pParent)
        return CString();
    return CString(m_pParent->GetWebPath().ToQString() + m_strName.ToQString() + u'/');
}

CString WebSiteDirectory::GetPath() const
{
    if (!m_pParent)
        return CString();
    const CString parent = m_pParent->GetPath();
    return parent.IsEmpty() ? m_strName : parent + CString(u"\\") + m_strName;
}

WebSiteDirectory* WebSiteDirectory::FindChild(const CString& name) const
{
    for (WebSiteDirectory* child : m_children)
        if (child->m_strName.CompareNoCase(name) == 0)
            return child;
    return nullptr;
}

WebSiteDirectory* WebSiteDirectory::FindByPath(const CString& path) const
{
    const QString text = path.ToQString();
    if (text.isEmpty())
        return const_cast<WebSiteDirectory*>(this);
    const qsizetype slash = text.indexOf(u'/');
    WebSiteDirectory* child = FindChild(CString(slash < 0 ? text : text.left(slash)));
    if (!child)
        return nullptr;
    return slash < 0 ? child : child->FindByPath(CString(text.mid(slash + 1)));
}
