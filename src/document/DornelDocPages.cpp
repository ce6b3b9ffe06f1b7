// DornelDoc's questions about its pages, spreads and site tree, and the
// names and file names of its pages.

#include "document/DornelDoc.h"
#include "document/print/PublishPDFPageSettings.h"
#include "model/webinfo/WebPathHelpers.h"
#include "model/webinfo/WebSiteDirectory.h"

#include "model/DrawObject.h"
#include "model/docmodel/DocModel.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/site/KeptPageFileNames.h"
#include "model/site/PageFileNameChecker.h"
#include "model/site/WebSiteDocPage.h"
#include "model/site/WebSiteProperties.h"
#include "model/site/WebTreeHtmlPage.h"
#include "model/webinfo/WebOutputFile.h"
#include "model/visitors/InfoVisitor.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/files/VCFileName.h"
#include "platform/mfc/StringFormat.h"

#include <QSet>
#include <algorithm>

#include <optional>

namespace {

constexpr UINT kHomePageName = 3091;
constexpr UINT kPageNameFormat = 6994;
constexpr UINT kPageFileNameFormat = 6829;
constexpr UINT kPageFileExtensions = 4339;

// A stored name that would reach outside its folder, or is no file name.
bool IsUsableStoredFileName(const CString& name)
{
    return IsWebNameComponent(name) && !name.ToQString().contains(u"..");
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

// The known page extensions, split again only when their text changes
// (every page's name is checked against them).
const QStringList& KnownPageExtensions()
{
    thread_local QString text;
    thread_local QStringList known;
    const QString current = LoadResString(kPageFileExtensions).ToQString();
    if (current != text || known.isEmpty()) {
        text = current;
        known.clear();
        for (const QString& entry : current.split(u','))
            known << entry.trimmed();
    }
    return known;
}

// A name without one of the known page extensions gets the site's.
CString WithPageExtension(const CString& name, const CString& siteExtension)
{
    const QString extension = VCFileName::GetExtension(name).ToQString();
    for (const QString& entry : KnownPageExtensions())
        if (extension.compare(entry, Qt::CaseInsensitive) == 0)
            return name;
    return name + CString(u".") + siteExtension;
}

CString WithLetterA(const CString& name)
{
    QString stem;
    QString dotted;
    SplitExtension(name, stem, dotted);
    return CString(stem + u'a' + dotted);
}

QString LowerKey(const CString& folder, const CString& name)
{
    return (folder.ToQString() + name.ToQString()).toLower();
}

CString FolderPathOf(const Spread* spread, const WebSiteDirectory* root)
{
    const WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    if (!properties)
        return CString();
    // A folder that no longer resolves, or whose path holds a refused
    // name, counts as the root.
    const WebSiteDirectory* folder = properties->GetDirectoryConnection().GetDirectory(root);
    return folder ? MakeSafeFolderPath(folder->GetWebPath()) : CString();
}

void CollectSiteTreeNames(const Tree* node, QSet<QString>& names)
{
    for (; node; node = node->GetNextSibling()) {
        if (const auto* page = dynamic_cast<const WebSiteDocPage*>(node); page && page->GetPageProperties())
            names.insert(page->GetPageProperties()->GetFileName().ToQString().toLower());
        else if (const auto* item = dynamic_cast<const WebTreeHtmlPage*>(node))
            names.insert(item->GetOutputFile().GetName().ToQString().toLower());
        CollectSiteTreeNames(node->GetFirstChild(), names);
    }
}

// Every name the site tree's pages and HTML pages store, lower-cased: a
// default name outside this set is free without asking the checker.
QSet<QString> SiteTreeNames(DornelDoc& document)
{
    QSet<QString> names;
    if (WebSiteProperties* site = document.GetWebSiteProperties())
        CollectSiteTreeNames(site->GetRoot(), names);
    return names;
}

// index.<ext> (for number 0 when it may be given), else page<n>.<ext>, the
// first such name no page of the site root stores.
CString DefaultPageFileName(DornelDoc& document, int number, const QSet<QString>& siteTreeNames,
                            bool mayBeIndex = true)
{
    CString extension;
    document.GetPageFileExtension(extension);
    const PageFileNameChecker checker(&document);
    for (;; ++number) {
        const CString name =
            number == 0 && mayBeIndex
                ? CString(u"index.") + extension
                : CString(FormatChecked(LoadResString(kPageFileNameFormat), {number + 1, extension}));
        // Only a name some node of the tree stores can be taken.
        if (!siteTreeNames.contains(name.ToQString().toLower()) || checker.IsUnique(CString(), name))
            return name;
    }
}

// Adds the key; false when it was there already.
bool Insert(QSet<QString>& keys, const QString& key)
{
    const qsizetype before = keys.size();
    keys.insert(key);
    return keys.size() != before;
}

// The home page's name: index with the known extension it stores, else
// with the site's.
CString HomePageFileName(const CString& stored, const CString& siteExtension)
{
    QString stem;
    QString dotted;
    SplitExtension(stored, stem, dotted);
    if (stem.compare(u"index", Qt::CaseInsensitive) == 0 && !dotted.isEmpty()) {
        const CString named = CString(u"index") + CString(dotted.toLower());
        if (WithPageExtension(named, siteExtension) == named)
            return named;
    }
    return WithPageExtension(CString(u"index.") + siteExtension, siteExtension);
}

// The file names of the pages in page order, each page's folder beside it.
void MakePageFileNames(DornelDoc& document, std::vector<CString>& names, std::vector<CString>& folders)
{
    CString siteExtension;
    document.GetPageFileExtension(siteExtension);
    struct PageEntry
    {
        CString folder;
        CString stored;
        bool usable = false;
    };
    std::vector<PageEntry> pages;
    // Stored names of any folder, as they stand: a default name stays clear
    // of all of them, as it always has.
    QSet<QString> storedAnywhere;
    const WebSiteDirectory* root = document.GetWebRootDir();
    for (int i = 0; i < document.GetSpreadCount(); ++i) {
        const Spread* spread = document.GetSpread(i);
        if (!spread)
            continue;
        PageEntry entry;
        entry.folder = FolderPathOf(spread, root);
        entry.stored = StoredFileName(spread);
        entry.usable = !entry.stored.IsEmpty() && IsUsableStoredFileName(entry.stored);
        storedAnywhere.insert(entry.stored.ToQString().toLower());
        // Pages of one spread share its web properties.
        for (int page = 0; page < spread->GetPageCount(); ++page)
            pages.push_back(entry);
    }

    // Each file of the site (folder and name, ignoring case) goes to one
    // page: the home page's first, then stored names in page order, then
    // the later pages storing the same name, then the default names.
    names.assign(pages.size(), CString());
    QSet<QString> taken;
    const size_t home = static_cast<size_t>(document.GetHomePageIndex());
    if (home < pages.size()) {
        names[home] = HomePageFileName(pages[home].stored, siteExtension);
        taken.insert(LowerKey(pages[home].folder, names[home]));
    }
    std::vector<size_t> repeated;
    // A name that grows past what a file name can hold counts as not set.
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i].usable || i == home)
            continue;
        names[i] = WithPageExtension(pages[i].stored, siteExtension);
        if (!IsUsableStoredFileName(names[i])) {
            pages[i].usable = false;
            names[i].Empty();
        } else if (!Insert(taken, LowerKey(pages[i].folder, names[i])))
            repeated.push_back(i);
    }
    for (const size_t i : repeated) {
        do
            names[i] = WithLetterA(names[i]);
        while (IsUsableStoredFileName(names[i]) && !Insert(taken, LowerKey(pages[i].folder, names[i])));
        pages[i].usable = IsUsableStoredFileName(names[i]);
        if (!pages[i].usable)
            names[i].Empty();
    }
    std::optional<QSet<QString>> siteTreeNames;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (pages[i].usable || i == home)
            continue;
        if (!siteTreeNames)
            siteTreeNames = SiteTreeNames(document);
        CString name = WithPageExtension(
            DefaultPageFileName(document, static_cast<int>(i), *siteTreeNames, false), siteExtension);
        while (storedAnywhere.contains(name.ToQString().toLower())
               || taken.contains(LowerKey(pages[i].folder, name)))
            name = WithLetterA(name);
        taken.insert(LowerKey(pages[i].folder, name));
        names[i] = name;
    }
    folders.clear();
    for (const PageEntry& page : pages)
        folders.push_back(page.folder);
}

// Runs the reader on the document's page file names, worked out again
// first unless the kept ones are current, under their lock.
template <typename Reader> bool ReadKeptNames(DornelDoc& document, Reader&& read)
{
    CString extension;
    document.GetPageFileExtension(extension);
    const KeptPageFileNames::Key key{document.GetSiteChangeCount(), document.GetSpreadCount(), extension};
    const auto makeCurrent = [&](KeptPageFileNames& kept) {
        if (kept.IsCurrent(key))
            return;
        std::vector<CString> names;
        std::vector<CString> folders;
        MakePageFileNames(document, names, folders);
        kept.Keep(key, std::move(names), std::move(folders));
    };
    WebSiteProperties* site = document.GetWebSiteProperties();
    if (!site) {
        KeptPageFileNames once;
        makeCurrent(once);
        return read(once);
    }
    KeptPageFileNames& kept = site->GetKeptPageFileNames();
    const auto lock = kept.Lock();
    makeCurrent(kept);
    return read(kept);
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
        // One walk of the spreads: asking GetPageName page by page walks
        // them again for every page.
        int index = 0;
        for (int i = 0; i < GetSpreadCount(); ++i) {
            const Spread* spread = GetSpread(i);
            const int count = spread ? spread->GetPageCount() : 0;
            if (count <= 0)
                continue;
            const WebPageProperties* properties = spread->GetPageProperties();
            const CString name = properties ? properties->GetPageName() : CString();
            for (int p = 0; p < count; ++p, ++index)
                names.push_back(name.IsEmpty() ? GetDefaultPageName(index) : name);
        }
        return;
    }
    // A master's name is held by its spread; the model adds its letter and
    // names an unnamed one, as every other list of masters shows it.
    const DocModel* model = GetDocModel();
    for (int i = 0; i < GetMasterSpreadCount(); ++i) {
        const Spread* master = GetMasterSpread(i);
        names.push_back(model ? model->GetMasterPageName(i, true)
                              : (master ? master->GetMasterSpreadName() : CString()));
    }
}

CString DornelDoc::GetDefaultPageFileName(int number)
{
    return DefaultPageFileName(*this, number, SiteTreeNames(*this));
}

CString DornelDoc::GetPageFileName(int index)
{
    CString name;
    std::vector<CString> names;
    const bool isPage = ReadKeptNames(*this, [&](const KeptPageFileNames& kept) {
        const std::vector<CString>& all = kept.GetNames();
        if (index >= 0 && index < static_cast<int>(all.size())) {
            name = all[static_cast<size_t>(index)];
            return true;
        }
        names = all;
        return false;
    });
    if (isPage)
        return name;
    // Not a page: its default name, clear of every page's.
    QSet<QString> taken;
    for (const CString& pageName : names)
        taken.insert(LowerKey(CString(), pageName));
    QSet<QString> stored;
    for (int i = 0; i < GetSpreadCount(); ++i)
        stored.insert(StoredFileName(GetSpread(i)).ToQString().toLower());
    name = WithPageExtension(GetDefaultPageFileName(index), m_strPageFileExtension);
    while (stored.contains(name.ToQString().toLower()) || taken.contains(LowerKey(CString(), name)))
        name = WithLetterA(name);
    return name;
}

void DornelDoc::GetPageFileNames(std::vector<CString>& names, std::vector<CString>* folders)
{
    ReadKeptNames(*this, [&](const KeptPageFileNames& kept) {
        names = kept.GetNames();
        if (folders)
            *folders = kept.GetFolders();
        return true;
    });
}

CString DornelDoc::GetPageFolderPath(int index)
{
    CString folder;
    if (ReadKeptNames(*this, [&](const KeptPageFileNames& kept) {
            if (index < 0 || index >= static_cast<int>(kept.GetFolders().size()))
                return false;
            folder = kept.GetFolders()[static_cast<size_t>(index)];
            return true;
        }))
        return folder;
    return FolderPathOf(GetSpreadOfPage(index), GetWebRootDir());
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
    std::vector<CString> fileNames;
    GetPageFileNames(fileNames);
    int pageIndex = 0;
    for (int i = 0; i < GetSpreadCount(); ++i) {
        Spread* spread = GetSpread(i);
        if (!spread)
            continue;
        if (WebPageProperties* properties = spread->GetPageProperties()) {
            if (properties->GetFileName().IsEmpty() && pageIndex < static_cast<int>(fileNames.size()))
                properties->SetFileName(fileNames[pageIndex]);
            // The spread's first page is the one whose name an unnamed
            // spread shows; asking GetPageName would walk the spreads again.
            if (properties->GetPageName().IsEmpty())
                properties->SetPageName(GetDefaultPageName(pageIndex));
        }
        pageIndex += spread->GetPageCount();
    }
    if (m_pWebSiteProperties)
        m_pWebSiteProperties->GetKeptPageFileNames().Forget();
}

CString DornelDoc::GetSpreadId(const Spread* spread)
{
    if (!spread)
        return CString();
    const bool master = spread->IsMasterSpread();
    const int number = spread->GetSpreadNumber();
    const int count = master ? GetMasterSpreadCount() : GetSpreadCount();
    if (number < 0 || number >= count)
        return CString();
    CString key;
    key.Format(u"%s_%d_%c", GetPathName(), number, master ? u'm' : u's');
    return key;
}

void DornelDoc::FitSlideToDocument(PublishPDFPageSettings& slide)
{
    const int lastPage = GetNumPages() - 1;
    if (lastPage < 0)
        return;
    slide.m_nPage = std::clamp(slide.m_nPage, 0, lastPage);
    const Spread* spread = GetSpreadOfPage(slide.m_nPage);
    if (!spread)
        return;
    const int lastLayer = std::max(spread->GetLayerCount() - 1, 0);
    for (int& layer : slide.m_ExcludedLayers)
        layer = std::clamp(layer, 0, lastLayer);
}
