/*
 * Keeps where one published file goes and works out its path in the site. The folder part lives in
 * the base class and the name here, so copying, storing, comparing and hashing each combine the
 * two. An empty name means "use the default", and the getters build that default from a given name
 * or from a resource's file title. Full paths for either kind of default end in one shared routine
 * that checks folder and name and reports what it set aside.
 */
#include "model/webinfo/WebOutputFile.h"

#include "model/AttributeRows.h"
#include "model/PropertyFunctions.h"
#include "platform/kernel/AttributeTable.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/Hash.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(WebOutputFile, WebSiteDirectoryConnection, VERSIONABLE_SCHEMA | 10)

const AttributeTable<WebOutputFile>& WebOutputFile::GetAttributeTable()
{
    using namespace Attr;
    static const AttributeTable<WebOutputFile> table(
        RUNTIME_CLASS(WebOutputFile), &WebSiteDirectoryConnection::GetAttributeTable(),
        Field(&WebOutputFile::m_strName, u"Name", String{}, CString(), Stored));
    return table;
}

WebOutputFile::WebOutputFile(const WebOutputFile& other) : WebSiteDirectoryConnection(other)
{
    Attributes::Copy(GetAttributeTable(), *this, other);
}

WebOutputFile& WebOutputFile::operator=(const WebOutputFile& other)
{
    WebSiteDirectoryConnection::operator=(other);
    Attributes::Copy(GetAttributeTable(), *this, other);
    return *this;
}

void WebOutputFile::Serialize(CArchive& ar)
{
    // The folder part comes first in the archive, and reading goes through the same two calls, so
    // their order is part of the stored format.
    WebSiteDirectoryConnection::Serialize(ar);
    Attributes::Serialize(GetAttributeTable(), ar, *this);
}

bool WebOutputFile::IsEqual(const WebSiteDirectoryConnection& other) const
{
    if (this == &other)
        return true;
    // A connection that is not an output file is never equal to one, even with the same folder.
    const auto* file = dynamic_cast<const WebOutputFile*>(&other);
    return file && WebSiteDirectoryConnection::IsEqual(other) && Attributes::Equal(GetAttributeTable(), *this, *file);
}

void WebOutputFile::SetFileName(const CString& defaultName, const CString& name)
{
    // Storing nothing for the default lets the file follow it: if the default later changes, the
    // name changes too, while an explicit name stays.
    if (name == defaultName)
        m_strName.Empty();
    else
        m_strName = name;
}

void WebOutputFile::Clear()
{
    ClearPath();
    m_strName.Empty();
}

CString WebOutputFile::GetStoredPathName() const
{
    // A plain join of the stored parts: no default is filled in, and neither folder nor name is
    // checked as GetPathName does.
    return GetSavedPath() + m_strName;
}

CString WebOutputFile::GetFileName(const WebFileNameOptions& options, const CString& defaultName) const
{
    if (defaultName.IsEmpty() || !m_strName.IsEmpty())
        return m_strName;
    return MakeWebFileName(options, defaultName);
}

CString WebOutputFile::GetPathName(const WebSiteDirectory* root, const WebFileNameOptions& options,
                                   const CString& defaultName, bool* refused) const
{
    // The default is built even when an explicit name exists, because that name may be turned down
    // and then needs a replacement.
    return MakeSafePathName(root, GetFileName(options, defaultName), MakeWebFileName(options, defaultName), refused);
}

CString WebOutputFile::MakeSafePathName(const WebSiteDirectory* root, const CString& name, const CString& fallback,
                                        bool* refused) const
{
    if (refused)
        *refused = false;
    // A folder that is not found gives an empty path here, which stands for the root.
    const WebSiteDirectory* folder = GetDirectory(root);
    bool folderRefused = false;
    const CString folderPath = MakeSafeFolderPath(folder ? folder->GetWebPath() : CString(), &folderRefused);
    if (refused && folderRefused)
        *refused = true;
    CString chosen = name;
    if (!IsWebNameComponent(chosen)) {
        // Only a stored name counts as refused. When the name was generated, falling back loses
        // nothing the user chose, so the flag is left alone.
        if (refused && !m_strName.IsEmpty())
            *refused = true;
        chosen = fallback;
        // With no usable name the whole result is empty, not the folder path alone, so callers
        // must be ready for an empty path.
        if (!IsWebNameComponent(chosen))
            return CString();
    }
    return folderPath + chosen;
}

void WebOutputFile::SetPathName(const WebSiteDirectory* root, const CString& defaultName, const CString& path)
{
    // Converted to web form first, since the splitting below works on URL paths. Setting
    // "images/a.png" with the default "a.png" picks the folder "images" and leaves the stored name
    // empty.
    const CString webPath = ToWebPath(path);
    SetFileName(defaultName, GetUrlFileName(webPath));
    const WebSiteDirectory* folder = root ? root->FindByPath(GetUrlFolder(webPath)) : nullptr;
    SetDirectory(folder);
}

size_t WebOutputFile::GetHash() const
{
    // Built from the same parts as IsEqual, so that equal files hash alike. A field added to one
    // must be added to the other.
    return static_cast<size_t>(Kernel::GetHash(m_strName)) + WebSiteDirectoryConnection::GetHash();
}

WebOutputFile::WebOutputFile(const WebSiteDirectory* folder)
{
    SetDirectory(folder);
}

WebOutputFile::WebOutputFile(const CString& name, const WebSiteDirectory* folder) : m_strName(name)
{
    SetDirectory(folder);
}

CString WebOutputFile::GetResourceFileName(const WebFileNameOptions& options,
                                           const VorelGDI::DocResource* resource) const
{
    // Without a resource there is nothing to derive a name from, so the stored name is returned
    // even when empty.
    if (!resource || !m_strName.IsEmpty())
        return m_strName;
    return MakeResourceFileName(options, resource);
}

CString WebOutputFile::GetResourcePathName(const WebSiteDirectory* root, const WebFileNameOptions& options,
                                           const VorelGDI::DocResource* resource, bool* refused) const
{
    return MakeSafePathName(root, GetResourceFileName(options, resource), MakeResourceFileName(options, resource),
                            refused);
}

void WebOutputFile::SetResourceFileName(const WebFileNameOptions& options, const VorelGDI::DocResource* resource,
                                        const CString& name)
{
    // Without a resource the default is empty, so a non-empty name is stored as given and an empty
    // one clears it.
    SetFileName(resource ? MakeResourceFileName(options, resource) : CString(), name);
}

CString MakeResourceFileName(const WebFileNameOptions& options, const VorelGDI::DocResource* resource)
{
    if (!resource)
        return CString();
    return MakeWebFileName(options, VCFileName::GetFileTitle(resource->GetFileName()));
}

CString MakeResourceFileName(const CString& fileName)
{
    // Lower-cased before the filter, which accepts only small letters and would otherwise turn
    // capitals into underscores. A title "My Photo(1)" becomes "my_photo_1_" before the final name
    // check.
    const QString title = VCFileName::GetFileTitle(fileName).ToQString().toLower();
    QString name;
    name.reserve(title.size());
    for (const QChar c : title) {
        const bool safe = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'_'
                          || c == u'.';
        // One underscore per UTF-16 unit, so an accented letter gives one and an emoji stored as a
        // surrogate pair gives two.
        name += safe ? c : QChar(u'_');
    }
    return MakeWebNameComponent(CString(name));
}

bool WebOutputFile::ExchangeProperties(PropertyExchange& ex)
{
    WebSiteDirectoryConnection::ExchangeProperties(ex);
    Attributes::Exchange(GetAttributeTable(), ex, *this);
    return true;
}
