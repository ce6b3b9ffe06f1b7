#include "model/webinfo/WebSiteDirectoryConnection.h"

#include "model/webinfo/WebSiteDirectory.h"
#include "platform/kernel/Hash.h"

#include "model/PropertyFunctions.h"
#include "platform/common/files/VCFF.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebSiteDirectoryConnection, VCObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr const char16_t* kSavedPathKey = u"SavedPath";
} // namespace

WebSiteDirectoryConnection::WebSiteDirectoryConnection(const WebSiteDirectoryConnection& other)
    : VCObject(other), m_strSavedPath(other.m_strSavedPath)
{
}

WebSiteDirectoryConnection& WebSiteDirectoryConnection::operator=(const WebSiteDirectoryConnection& other)
{
    m_strSavedPath = other.m_strSavedPath;
    return *this;
}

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
    VCFF::SerializeSchema(ar, 0, 0);
    if (ar.IsStoring()) {
        ar << m_strSavedPath;
    } else {
        CString path;
        ar >> path;
        SetSavedPath(path);
    }
}

bool WebSiteDirectoryConnection::IsEqual(const WebSiteDirectoryConnection& other) const
{
    return this == &other || m_strSavedPath == other.m_strSavedPath;
}

bool WebSiteDirectoryConnection::ExchangeProperties(PropertyExchange& ex)
{
    // Read through SetSavedPath, which puts the path in the web form.
    CString path = m_strSavedPath;
    Exchange(ex, kSavedPathKey, path);
    if (ex.IsLoading())
        SetSavedPath(path);
    return true;
}

WebSiteDirectory* WebSiteDirectoryConnection::GetDirectory(const WebSiteDirectory* root) const
{
    return root ? root->FindByPath(m_strSavedPath) : nullptr;
}

void WebSiteDirectoryConnection::SetDirectory(const WebSiteDirectory* folder)
{
    m_strSavedPath = folder ? folder->GetWebPath() : CString();
}

size_t WebSiteDirectoryConnection::GetHash() const
{
    return Kernel::GetHash(m_strSavedPath);
}
