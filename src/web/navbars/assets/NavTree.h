#pragma once

#include <memory>

#include "platform/common/VCObject.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"

template <typename Owner> class AttributeTable;

class HyperlinkTree;
class IDornelDoc;
class WebOutputFile;
class WebSiteDirectory;
struct WebFileNameOptions;

// A custom, hand-edited tree of links that navigation bars can show
// instead of links taken from the site, with the name shown in lists, the
// identifier that names its script file, and where that file is published.
//
// Stored forms: docs/formats.md "Navigation trees".
class NavTree : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(NavTree)

public:
    // The name, id, links and output file; the archive holds nothing.
    static const AttributeTable<NavTree>& GetAttributeTable();

    // A copy of the links, or none.
    explicit NavTree(const HyperlinkTree* tree = nullptr);
    NavTree(const NavTree& other);
    NavTree& operator=(const NavTree&) = delete;
    ~NavTree() override;

    void Assign(const NavTree& other);
    virtual NavTree* Clone() const;
    // Same name, identifier, output setting and the same links throughout.
    bool IsEqual(const NavTree& other) const;

    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }
    const CString& GetId() const { return m_strId; }
    void SetId(const CString& id) { m_strId = id; }
    const HyperlinkTree* GetTree() const { return m_pTree.get(); }
    // Keeps a copy of the links (or none).
    void SetTree(const HyperlinkTree* tree);
    HyperlinkTree* GetRoot() { return m_pTree.get(); }
    // Takes the root (or none) and hands back the one held.
    HyperlinkTree* ExchangeRoot(HyperlinkTree* root);
    WebOutputFile& GetOutputFile() { return *m_pOutput; }
    const WebOutputFile& GetOutputFile() const { return *m_pOutput; }
    // The site's links; none in a document without a site.
    void ResetFromSite(IDornelDoc* document);

    // "navtree.js" without an id that is a script identifier, else the id
    // with ".js", in lower case: the file the export writes.
    CString GetScriptFileName() const;
    CString GetScriptPathName(const WebSiteDirectory* root, const WebFileNameOptions& options) const;

    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strName;
    CString m_strId;
    std::unique_ptr<HyperlinkTree> m_pTree;
    std::unique_ptr<WebOutputFile> m_pOutput;
};
