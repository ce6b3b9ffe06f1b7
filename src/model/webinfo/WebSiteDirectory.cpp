/*
 * Models the site's folders as tree nodes and converts between a node and its path. Paths are
 * built by climbing to the root kind and resolved by descending one name at a time, ignoring case.
 * Loading reads the tree part first, then the folder's own fields, and relinks the children last.
 * The paths rely on the children being folders, so both loading routes check this, each in its own
 * way.
 */
#include "model/webinfo/WebSiteDirectory.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "model/webinfo/WebPathHelpers.h"
#include "platform/common/files/VCFF.h"
#include "platform/kernel/EnumName.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebSiteDirectory, Tree, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kSchema = 2;

// Every kind below the root reads back as User.
constexpr Kernel::EnumName kTypeNames[] = {
    {WebSiteDirectory::Root, u"Root"}, {1, u"User"}, {2, u"User"}, {3, u"User"}};
} // namespace

WebSiteDirectory::WebSiteDirectory() = default;

WebSiteDirectory::WebSiteDirectory(int type, const CString& name) : m_nType(type), m_strName(name) {}

WebSiteDirectory::WebSiteDirectory(WebSiteDirectory* parent, const CString& name)
    : m_nType(parent ? User : Root), m_strName(name)
{
    if (parent)
        parent->AddChild(this);
}

namespace {

// The kind by name, a long in the archive; every kind below the root is a
// folder of the user's.
struct FolderKind : Attr::Enum
{
    // The names come from the table above, where kinds 1, 2 and 3 share one name, so the property
    // form does not keep them apart.
    FolderKind() { names = kTypeNames; }
    int Other(const int& def, int) const
    {
        return def == WebSiteDirectory::Root ? WebSiteDirectory::User : WebSiteDirectory::Root;
    }
};

} // namespace

// Schema 2: the tree part, the type, the name and the robots mark (from 2).
const AttributeTable<WebSiteDirectory>& WebSiteDirectory::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebSiteDirectory;
    static const AttributeTable<Self> table(RUNTIME_CLASS(WebSiteDirectory), nullptr,
                                            Field(&Self::m_nType, u"Type", FolderKind{}, int(Root), Stored),
                                            Field(&Self::m_strName, u"Name", String{}, CString(), Stored),
                                            Field(&Self::m_bAddToRobot, u"AddToRobot", Bool{}, false, Stored).Stored(2));
    return table;
}

void WebSiteDirectory::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    Tree::Serialize(ar);
    // Older records hold no robots mark, so the object's earlier value would otherwise survive the
    // load.
    if (ar.IsLoading() && schema < 2)
        m_bAddToRobot = false;
    Attributes::Serialize(GetAttributeTable(), ar, *this, schema);
    if (ar.IsLoading()) {
        // A child of another kind makes the whole load fail here, while ExchangeProperties deletes
        // such a child and carries on.
        if (!HasOnlyFolderChildren())
            throw CArchiveException(CArchiveException::badClass);
        RelinkChildren();
    }
}

// Looks at the direct children only, not at deeper levels.
bool WebSiteDirectory::HasOnlyFolderChildren() const
{
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (!dynamic_cast<const WebSiteDirectory*>(child))
            return false;
    return true;
}

bool WebSiteDirectory::ExchangeProperties(PropertyExchange& ex)
{
    if (!Tree::ExchangeProperties(ex))
        return false;
    if (ex.IsLoading()) {
        // A node of another kind among the folders is dropped.
        for (Tree* child = GetFirstChild(); child;) {
            // Taken before the delete, since the child's link cannot be read afterwards.
            Tree* next = child->GetNextSibling();
            if (!dynamic_cast<WebSiteDirectory*>(child))
                delete child;
            child = next;
        }
    }
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    if (ex.IsLoading())
        RelinkChildren();
    return true;
}

WebSiteDirectory* WebSiteDirectory::GetParentDirectory() const
{
    // Null both for a folder without a parent and for one whose parent is not a folder.
    return dynamic_cast<WebSiteDirectory*>(const_cast<Tree*>(GetParent()));
}

std::vector<WebSiteDirectory*> WebSiteDirectory::GetChildren() const
{
    std::vector<WebSiteDirectory*> children;
    for (const Tree* child = GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* folder = dynamic_cast<WebSiteDirectory*>(const_cast<Tree*>(child)))
            children.push_back(folder);
    return children;
}

bool WebSiteDirectory::AddChild(WebSiteDirectory* child)
{
    // Adding a folder to itself or to one of its own descendants would close the tree into a ring,
    // and GetPath would then climb without end. On refusal nothing has been moved.
    if (!child || child == this || HasAncestor(child))
        return false;
    // Taken out first, so that a folder further down can move up here.
    child->Unlink();
    AppendChild(child);
    return child->GetParent() == this;
}

void WebSiteDirectory::RemoveChild(WebSiteDirectory* child)
{
    // A folder held by another parent is left where it is. After a removal this tree no longer
    // deletes the folder, so the caller has to keep or delete it.
    if (child && child->GetParent() == this)
        child->Unlink();
}

CString WebSiteDirectory::GetPath() const
{
    if (m_nType == Root)
        return CString();
    const WebSiteDirectory* parent = GetParentDirectory();
    // The root's own name never enters a path, and a detached folder gives just its name. For b
    // inside a below the root, a returns "a" and b returns "a\b".
    if (!parent || parent->GetType() == Root)
        return m_strName;
    return parent->GetPath() + CString(u"\\") + m_strName;
}

CString WebSiteDirectory::GetWebPath() const
{
    CString path = ToWebPath(GetPath());
    // Turns "a/b" into "a/b/"; the root's empty path stays empty, so file names can be appended
    // directly in both cases.
    EnsureTrailingSlash(path);
    return path;
}

WebSiteDirectory* WebSiteDirectory::FindChild(const CString& name) const
{
    // AddChild does not check for equal names, so with "Img" and "img" side by side the earlier
    // one is found.
    for (WebSiteDirectory* child : GetChildren())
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
    // For "a/b/" this finds a and passes on "b/", then finds b and passes on an empty text, which
    // returns b itself. A leading '/' makes the first part empty, so the search is for a child
    // with an empty name.
    return slash < 0 ? child : child->FindByPath(CString(text.mid(slash + 1)));
}
