#pragma once

#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"

class PropertyExchange;

namespace VorelGDI {
class DocResource;
}

// Where one published file goes: a site folder and an explicit file name.
// An empty name means the name is made from a default.
class WebOutputFile : public WebSiteDirectoryConnection
{
    DECLARE_SERIAL(WebOutputFile)

public:
    WebOutputFile() = default;
    // In the folder (the root for null), with no explicit name or that one.
    explicit WebOutputFile(const WebSiteDirectory* folder);
    WebOutputFile(const CString& name, const WebSiteDirectory* folder);
    WebOutputFile(const WebOutputFile& other);
    WebOutputFile& operator=(const WebOutputFile& other);
    ~WebOutputFile() override = default;

    // The folder part, then the name as an archive string; no schema of its own.
    void Serialize(CArchive& ar) override;
    bool IsEqual(const WebSiteDirectoryConnection& other) const override;

    // "SavedPath", then "Name".
    bool ExchangeProperties(PropertyExchange& ex) override;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    // A name equal to the default one is not stored.
    void SetFileName(const CString& defaultName, const CString& name);
    void SetExplicitName(const CString& name) { m_strName = name; }
    void Clear();
    // The saved folder path and the explicit name, as stored.
    CString GetStoredPathName() const;
    // The explicit name when it is set or no default is given; else a web
    // file name made from the default.
    CString GetFileName(const WebFileNameOptions& options, const CString& defaultName) const;
    // The file's path in the site, made safe: a folder that does not
    // resolve below the root counts as the root, and an explicit name that
    // is not one valid name gives way to the default; refused tells of
    // either, and of a folder whose name is refused (the root stands in).
    CString GetPathName(const WebSiteDirectory* root, const WebFileNameOptions& options, const CString& defaultName,
                        bool* refused = nullptr) const;
    // Splits a site path into its folder (the root when no such folder
    // exists) and its name, stored as SetFileName stores it.
    void SetPathName(const WebSiteDirectory* root, const CString& defaultName, const CString& path);
    // The explicit name, or one made from the resource's file title.
    CString GetResourceFileName(const WebFileNameOptions& options, const VorelGDI::DocResource* resource) const;
    // GetPathName with the resource's default name.
    CString GetResourcePathName(const WebSiteDirectory* root, const WebFileNameOptions& options,
                                const VorelGDI::DocResource* resource, bool* refused = nullptr) const;
    void SetResourceFileName(const WebFileNameOptions& options, const VorelGDI::DocResource* resource,
                             const CString& name);
    // Of the folder path and the name, as equality compares them.
    size_t GetHash() const;

    static const AttributeTable<WebOutputFile>& GetAttributeTable();

private:
    // The resolved folder's path and the name; a folder that does not
    // resolve, or holds a name that is not one valid name, counts as the
    // root, and a name that is not one valid name gives way to the
    // fallback (refused tells when an explicit name or the folder was set
    // aside).
    CString MakeSafePathName(const WebSiteDirectory* root, const CString& name, const CString& fallback,
                             bool* refused) const;

    CString m_strName;
};

// The web file name a resource is published under when its output file
// names none: the title of its file, reduced to one safe name component
// (letters, digits, '-', '_' and '.'; others become '_'), lower case; empty
// for a title that leaves nothing usable.
CString MakeResourceFileName(const CString& fileName);
// The default name of a resource under the site's naming options: the
// title of its file name made a web file name; empty without a resource.
CString MakeResourceFileName(const WebFileNameOptions& options, const VorelGDI::DocResource* resource);
