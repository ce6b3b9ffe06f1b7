// DornelDoc's questions about its pages, spreads and site tree, and the
// names and file names of its pages.

#include "document/DornelDoc.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"

#include "model/DrawObject.h"
#include "model/docmodel/DocModel.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/site/PageFileNameChecker.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCFileName.h"
#include "platform/mfc/StringFormat.h"

namespace {

constexpr UINT kHomePageName = 3091;
constexpr UINT kPageNameFormat = 6994;
constexpr UINT kPageFileNameFormat = 6829;
constexpr UINT kPageFileExtensions = 4339;

// A stored name that would reach outside its folder, or is no file name.
bool IsUsableStoredFileName(const CString& name)
{
    return IsPageFileNameComponent(name) && IsWebNameComponent(name) && !name.ToQString().contains(u"..");
}

CString StoredFileName(const Spread* spread)
{
    const WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    return properties ? properties->GetFileName() : CString();
}

// The name before its extension's dot, and the dot with the extension.
void SplitExtension(const CString& name, QString& stem, QString& extension)
{
    const QString text = name.ToQString();
    const qsizetype dot = text.lastIndexOf(u'.');
    stem = dot < 0 ? text : text.left(dot);
    extension = dot < 0 ? QString() : text.mid(dot);
}

} // namespace

Spread* DornelDoc::GetSpreadOfPage(int pageIndex)
{
    return m_pDocModel && pageIndex >= 0 ? m_pDocModel->GetSpreadOfPage(pageIndex, false) : nullptr;
}

void DornelDoc::RemoveMasterSpreads(int first, int count)
{
    if (first >= 0 && count >= 0 && GetMasterSpreadCount() >= first + count)
        m_pMasterSpreads->RemoveAt(first, count);
}

int DornelDoc::GetPageIndexAt(Spread* spread, const CRect& rect, bool* masterFlag)
{
    if (!spread || spread->GetSpreadNumber() == -1)
        return -1;
    const bool master = spread->IsMasterSpread();
    if (masterFlag)
        *masterFlag = master;
    const int local = spread->GetPageIndexAt(rect, true);
    if (local < 0)
        return -1;
    if (master)
        return masterFlag ? GetSpreadIndex(spread, true) : -1;
    const int first = GetSpreadIndex(spread, false);
    return first < 0 ? -1 : first + local;
}

int DornelDoc::GetPageIndexOfObject(DrawObject* object, bool* masterFlag)
{
    if (!object)
        return -1;
    return GetPageIndexAt(dynamic_cast<Spread*>(object->GetSpread()), object->GetWorldBBox(), masterFlag);
}

Page* DornelDoc::GetPageOfObject(DrawObject* object)
{
    Spread* spread = object ? dynamic_cast<Spread*>(object->GetSpread()) : nullptr;
    return spread ? spread->GetPageOfObject(object) : nullptr;
}

int DornelDoc::GetNumPages()
{
    // A facing or folded model holds several pages on a spread.
    int pages = 0;
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (const Spread* spread = GetSpread(i))
            pages += spread->GetPageCount();
    return pages;
}

bool DornelDoc::IsEmptyAndUnmodified()
{
    InfoVisitor info(this, true, false);
    info.VisitDocument(this);
    return info.ObjectCount == 0 && !IsModified();
}

WebTree* DornelDoc::GetSiteRoot()
{
    return m_pWebSiteProperties && m_nDocumentMode != 2 ? m_pWebSiteProperties->GetRoot() : nullptr;
}

WebSiteDocPage* DornelDoc::GetSitePageOfPage(int pageIndex)
{
    Spread* spread = GetSpreadOfPage(pageIndex);
    if (!spread || !spread->GetPageProperties())
        return nullptr;
    return FindSitePageNode(GetSiteRoot(), spread->GetPageProperties());
}

WebSiteDocPage* DornelDoc::FindSitePageNode(Tree* node, const WebPageProperties* properties)
{
    // Siblings iteratively, children recursively: long page lists stay off
    // the stack.
    for (; node; node = node->GetNextSibling()) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node); page && page->GetPageProperties() == properties)
            return page;
        if (WebSiteDocPage* found = FindSitePageNode(node->GetFirstChild(), properties))
            return found;
    }
    return nullptr;
}

Spread* DornelDoc::FindSpreadForSitePage(const WebSiteDocPage* node)
{
    const WebPageProperties* properties = node ? node->GetPageProperties() : nullptr;
    if (!properties)
        return nullptr;
    for (int i = 0; i < GetSpreadCount(); ++i)
        if (Spread* spread = GetSpread(i); spread && spread->GetPageProperties() == properties)
            return spread;
    return nullptr;
}

int DornelDoc::GetFirstSitePageIndex(Tree* node)
{
    for (; node; node = node->GetNextSibling()) {
        if (auto* page = dynamic_cast<WebSiteDocPage*>(node)) {
            // A page node answers for itself; what lies below or after it
            // is not searched.
            Spread* spread = FindSpreadForSitePage(page);
            return spread ? GetSpreadIndex(spread, false) : -1;
        }
        const int found = GetFirstSitePageIndex(node->GetFirstChild());
        if (found != -1)
            return found;
    }
    return -1;
}

int DornelDoc::GetHomePageIndex()
{
    const int index = GetFirstSitePageIndex(GetSiteRoot());
    return index < 0 ? 0 : index;
}

CString DornelDoc::GetDefaultPageName(int index)
{
    if (index == 0)
        return LoadResString(kHomePageName);
    return CString(FormatChecked(LoadResString(kPageNameFormat), {index + 1}));
}

void DornelDoc::GetPageNames(std::vector<CString>& names, bool masters)
{
    if (!masters) {
        for (int i = 0; i < GetNumPages(); ++i)
            names.push_back(GetPageName(i));
        return;
    }
    for (int i = 0; i < GetMasterSpreadCount(); ++i) {
        const Spread* master = GetMasterSpread(i);
        const WebPageProperties* properties = master ? master->GetPageProperties() : nullptr;
        names.push_back(properties ? properties->GetPageName() : CString());
    }
}

CString DornelDoc::GetDefaultPageFileName(int number)
{
    const PageFileNameChecker checker(this);
    for (;; ++number) {
        const CString name =
            number == 0 ? CString(u"index.") + m_strPageFileExtension
                        : CString(FormatChecked(LoadResString(kPageFileNameFormat), {number + 1, m_strPageFileExtension}));
        if (checker.IsUnique(CString(), name))
            return name;
    }
}

CString DornelDoc::GetPageFileName(int index)
{
    // Finding a page's spread walks the spreads: once is enough.
    const Spread* own = GetSpreadOfPage(index);
    const CString stored = StoredFileName(own);
    if (!stored.IsEmpty() && IsUsableStoredFileName(stored))
        return stored;
    CString name = GetDefaultPageFileName(index);

    const CString extension = VCFileName::GetExtension(name);
    const QStringList known = LoadResString(kPageFileExtensions).ToQString().split(u',');
    bool knownExtension = false;
    for (const QString& entry : known)
        knownExtension = knownExtension || extension.ToQString().compare(entry.trimmed(), Qt::CaseInsensitive) == 0;
    if (!knownExtension)
        name += CString(u".") + m_strPageFileExtension;

    // Every page is published into the site root, so any other page's
    // stored name of the same spelling collides.
    auto collides = [&](const CString& candidate) {
        for (int i = 0; i < GetSpreadCount(); ++i)
            if (const Spread* other = GetSpread(i); other != own && StoredFileName(other).CompareNoCase(candidate) == 0)
                return true;
        return false;
    };
    while (collides(name)) {
        QString stem;
        QString dotted;
        SplitExtension(name, stem, dotted);
        name = CString(stem + u'a' + dotted);
    }
    return name;
}

CString DornelDoc::GetPageFolderPath(int index)
{
    const Spread* spread = GetSpreadOfPage(index);
    const WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties)
        return CString();
    // A folder that no longer resolves counts as the root.
    const WebSiteDirectory* folder = properties->GetDirectoryConnection().GetDirectory(GetWebRootDir());
    return folder ? folder->GetWebPath() : CString();
}

CString DornelDoc::GetPageFileTitle(int index)
{
    if (!m_pWebSiteProperties)
        return CString();
    QString stem;
    QString dotted;
    SplitExtension(StoredFileName(GetSpreadOfPage(index)), stem, dotted);
    return CString(stem);
}

void DornelDoc::EnsurePageNames(bool)
{
    // The site properties always exist here, so makeSite has nothing to
    // build; page titles follow the page name until a page sets its own.
    int pageIndex = 0;
    for (int i = 0; i < GetSpreadCount(); ++i) {
        Spread* spread = GetSpread(i);
        if (!spread)
            continue;
        if (WebPageProperties* properties = spread->GetPageProperties()) {
            if (properties->GetFileName().IsEmpty())
                properties->SetFileName(GetPageFileName(pageIndex));
            if (properties->GetPageName().IsEmpty())
                properties->SetPageName(GetPageName(pageIndex));
        }
        pageIndex += spread->GetPageCount();
    }
}
