#pragma once

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

class PropertyExchange;
template <typename Owner> class AttributeTable;
class WebSiteDirectory;

// The link from a model object to a folder of the published site, kept as
// the folder's web path relative to the site root: forward slashes, each
// folder name followed by '/', empty for the root.
class WebSiteDirectoryConnection : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebSiteDirectoryConnection)

public:
    WebSiteDirectoryConnection() = default;
    WebSiteDirectoryConnection(const WebSiteDirectoryConnection& other);
    WebSiteDirectoryConnection& operator=(const WebSiteDirectoryConnection& other);
    ~WebSiteDirectoryConnection() override = default;

    // Schema 0: the saved path.
    void Serialize(CArchive& ar) override;
    // The same object, or equal saved paths (case-sensitive).
    virtual bool IsEqual(const WebSiteDirectoryConnection& other) const;

    // "SavedPath".
    bool ExchangeProperties(PropertyExchange& ex) override;

    const CString& GetSavedPath() const { return m_strSavedPath; }
    // Stored in the web form ('\' becomes '/', a trailing '/' is added).
    void SetSavedPath(const CString& path);

    // The folder the saved path names below the root; null without a root
    // or when the folder no longer exists (callers then use the root).
    WebSiteDirectory* GetDirectory(const WebSiteDirectory* root) const;
    // The folder's web path (empty for none).
    void SetDirectory(const WebSiteDirectory* folder);
    void ClearPath() { m_strSavedPath.Empty(); }
    // The same on every run: the kernel's string hash of the saved path.
    size_t GetHash() const;

    // '\' turned into '/', and a trailing '/' added to a non-empty path.
    static CString NormalisePath(const CString& path);

    static const AttributeTable<WebSiteDirectoryConnection>& GetAttributeTable();

protected:

private:
    CString m_strSavedPath;
};
