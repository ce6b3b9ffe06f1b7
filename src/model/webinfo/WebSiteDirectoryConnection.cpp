/*
 * Keeps a site folder as a path string and hands copying, comparing, storing and property exchange
 * to one attribute table. That table names the path alone, so a new field takes part in those four
 * operations once it is listed there too. Reading through the table goes by SetSavedPath, which
 * puts the text in web form before lookups and hashing use it.
 */
#include "model/webinfo/WebSiteDirectoryConnection.h"

#include "model/webinfo/WebSiteDirectory.h"
#include "platform/kernel/Hash.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebSiteDirectoryConnection, VCObject, VERSIONABLE_SCHEMA | 10)

const AttributeTable<WebSiteDirectoryConnection>& WebSiteDirectoryConnection::GetAttributeTable()
{
    using namespace Attr;
    using Self = WebSiteDirectoryConnection;
    // Read through SetSavedPath, which puts the path in the web form.
    static const AttributeTable<Self> table(RUNTIME_CLASS(WebSiteDirectoryConnection), nullptr,
                                            Accessor(&Self::GetSavedPath, &Self::SetSavedPath, u"SavedPath",
                                                     String{}, CString(), Stored));
    // Built once, on the first call, and shared by every instance afterwards.
    return table;
}

WebSiteDirectoryConnection::WebSiteDirectoryConnection(const WebSiteDirectoryConnection& other) : VCObject(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

WebSiteDirectoryConnection& WebSiteDirectoryConnection::operator=(const WebSiteDirectoryConnection& other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

// For example, "news\2004" becomes "news/2004/". An empty path stays empty, because a lone '/'
// would no longer mean the root.
CString WebSiteDirectoryConnection::NormalisePath(const CString& path)
{
    CString result = path;
    result.Replace(u'\\', u'/');
    if (!result.IsEmpty() && result.GetAt(result.GetLength() - 1) != u'/')
        result.AppendChar(u'/');
    return result;
}

void WebSiteDirectoryConnection::SetSavedPath(const CString& path)
{
    m_strSavedPath = NormalisePath(path);
}

void WebSiteDirectoryConnection::Serialize(CArchive& ar)
{
    // The schema comes before the attributes in the archive, so reading and writing must keep this
    // order.
    VCFF::SerializeSchema(ar, 0, 0);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool WebSiteDirectoryConnection::IsEqual(const WebSiteDirectoryConnection& other) const
{
    return this == &other || Attributes::Equal(GetAttributeTable(), *this, other);
}

bool WebSiteDirectoryConnection::ExchangeProperties(PropertyExchange& ex)
{
    return Attributes::Exchange(GetAttributeTable(), ex, *this);
}

WebSiteDirectory* WebSiteDirectoryConnection::GetDirectory(const WebSiteDirectory* root) const
{
    return root ? root->FindByPath(m_strSavedPath) : nullptr;
}

void WebSiteDirectoryConnection::SetDirectory(const WebSiteDirectory* folder)
{
    m_strSavedPath = folder ? folder->GetWebPath() : CString();
}

// Hashes the same path that IsEqual compares, so equal connections give equal hashes.
size_t WebSiteDirectoryConnection::GetHash() const
{
    return Kernel::GetHash(m_strSavedPath);
}
