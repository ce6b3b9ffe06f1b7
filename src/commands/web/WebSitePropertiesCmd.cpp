/*
 * Changes chosen groups of site-wide web settings and can take the change back. The setters store
 * new values and mark their group in m_dwChanges. Do calls Exchange, which trades the marked
 * groups with the document's key values, attribute table and other records, and then sends the
 * view hints. After a run the fields hold what the document had before, so Undo and Redo are
 * further calls of Do. The setters belong before the first Do, and SetNavTreeFile and
 * SetPageFileExt also read the document's state at the moment they are called.
 */
#include "commands/web/WebSitePropertiesCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "model/Spread.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"
#include "platform/common/files/VCFileName.h"

namespace {

constexpr UINT IDS_SET_WEB_SITE_PROPERTIES = 1747;
constexpr UINT IDS_GLOBAL_NAVTREE_FILE = 6301;
constexpr LONG kHintSchemeMatch = 21;
constexpr LONG kHintSiteTree = 34;

const CString kCentreKey(u"WebSiteCentre");
const CString kTextAsPicturesKey(u"WebTextAsPix");
const CString kOptimiseKey(u"WebSiteOptimise");

// One T stands for both sides, so a document field and its stored twin must have exactly the same
// type or the call does not compile.
template <typename T> void Swap(T& document, T& stored)
{
    std::swap(document, stored);
}

// A flag the attribute table defaults to true: written only when it
// changes, so an equal value leaves the table as it was.
void ExchangeTrueByDefault(VCAttributesMgr& attributes, const CString& key, bool& stored)
{
    bool current = true;
    attributes.Get(key, current);
    // With true in both places nothing is written. With current true and stored false, the table
    // gets false and the command keeps true for Undo.
    if (current != stored)
        attributes.Set(key, stored);
    stored = current;
}

} // namespace

// A description id of 0 falls back to the general site properties text.
WebSitePropertiesCmd::WebSitePropertiesCmd(DornelDoc& document, UINT descriptionId)
    : m_Document(document), m_nDescriptionId(descriptionId ? descriptionId : IDS_SET_WEB_SITE_PROPERTIES)
{
}

WebSitePropertiesCmd::~WebSitePropertiesCmd() = default;

void WebSitePropertiesCmd::SetFavIcon(const ResourceOutputPair& icon)
{
    m_dwChanges |= FavIconGroup;
    m_FavIcon = icon;
}

void WebSitePropertiesCmd::SetBaseUrl(const CString& url, bool forceAbsoluteLinks)
{
    m_dwChanges |= BaseUrlGroup;
    m_strSiteUrl = url;
    m_bForceAbsoluteLinks = forceAbsoluteLinks;
    // The new address has not been through SetSiteBaseUrl yet, so the next exchange has to use
    // that call and not a plain swap.
    m_bUrlNormalised = false;
}

void WebSitePropertiesCmd::SetAnalytics(bool on, int type, const CString& name, const CString& hash)
{
    m_dwChanges |= AnalyticsGroup;
    m_bAnalytics = on;
    m_nAnalyticsType = type;
    m_strAnalyticsName = name;
    m_strAnalyticsHash = hash;
}

// The code page and the four id flags share one group bit, so a caller who wants to change one of
// them must pass the current values of the others as well.
void WebSitePropertiesCmd::SetCodePage(DWORD codePage, bool objectIds, bool columnIds, bool rowIds, bool cellIds)
{
    m_dwChanges |= CodePageGroup;
    m_nCodePage = codePage;
    m_bWriteIdObject = objectIds;
    m_bWriteIdColumn = columnIds;
    m_bWriteIdRow = rowIds;
    m_bWriteIdCell = cellIds;
}

void WebSitePropertiesCmd::SetWriteWbrTag(bool write)
{
    m_dwChanges |= WbrTagGroup;
    m_bWriteWbrTag = write;
}

void WebSitePropertiesCmd::SetNavTreeFile(const CString& path)
{
    m_dwChanges |= NavTreeFileGroup;
    // The path is split against the site's folders as they stand now, so
    // every run exchanges the same two records.
    m_NavTreeFile = *m_Document.GetGlobalNavTreeOutputFile();
    // Only the command's copy gets the new path here. The document's record changes when Exchange
    // swaps the two.
    m_NavTreeFile.SetPathName(m_Document.GetWebRootDir(), LoadResString(IDS_GLOBAL_NAVTREE_FILE), path);
}

// Works out the new page names in advance, while the document still has its old extension to
// compare with. Only pages whose file name has that extension, in upper or lower case, are listed:
// when a site goes from html to php, index.HTML is listed as index.php and notes.txt is left
// alone. Pages are remembered by spread index, so the page order must be the same at each run as
// it is now.
void WebSitePropertiesCmd::SetPageFileExt(const CString& extension)
{
    m_dwChanges |= PageFileExtGroup;
    m_strPageFileExt = extension;
    CString current;
    m_Document.GetPageFileExtension(current);
    // A second call starts the list afresh. Otherwise a page could be listed twice, and one run
    // would exchange its name twice.
    m_PageList.clear();
    for (int i = 0; i < m_Document.GetSpreadCount(); ++i) {
        const Spread* spread = m_Document.GetSpread(i);
        const WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
        if (!page || VCFileName::GetExtension(page->GetFileName()).CompareNoCase(current) != 0)
            continue;
        VCFileName name(page->GetFileName());
        name.SetExt(extension);
        m_PageList.emplace_back(i, name.GetFullPath());
    }
}

void WebSitePropertiesCmd::SetCentre(bool centre)
{
    m_dwChanges |= CentreGroup;
    m_bCentre = centre;
}

void WebSitePropertiesCmd::SetResourceNameRules(bool removeSymbols, bool removeSpaces, bool lowerCase)
{
    m_dwChanges |= ResourceNamesGroup;
    m_bRemoveSymbols = removeSymbols;
    m_bRemoveSpaces = removeSpaces;
    m_bLowerCase = lowerCase;
}

void WebSitePropertiesCmd::SetSchemeMatch(bool match)
{
    m_dwChanges |= SchemeMatchGroup;
    m_bSchemeMatch = match;
}

void WebSitePropertiesCmd::SetAuthorInfo(const CString& author, const CString& copyright, bool exportDate)
{
    m_dwChanges |= AuthorGroup;
    m_strAuthor = author;
    m_strCopyright = copyright;
    m_bExportDate = exportDate;
}

void WebSitePropertiesCmd::SetWarnUpperCase(bool warn)
{
    m_dwChanges |= WarnUpperCaseGroup;
    m_bWarnUpperCase = warn;
}

void WebSitePropertiesCmd::SetTextAsPictures(bool pictures)
{
    m_dwChanges |= TextAsPicturesGroup;
    m_bTextAsPictures = pictures;
}

void WebSitePropertiesCmd::SetOptimise(int optimise)
{
    m_dwChanges |= OptimiseGroup;
    m_nOptimise = optimise;
}

void WebSitePropertiesCmd::SetSitemapFile(const CString& name)
{
    m_dwChanges |= SitemapFileGroup;
    m_strSitemapFile = name;
}

void WebSitePropertiesCmd::SetSiteDescription(const CString& description, const CString& searchWords)
{
    m_dwChanges |= DescriptionGroup;
    m_strSiteDescription = description;
    m_strSearchWords = searchWords;
}

void WebSitePropertiesCmd::SetLanguage(const CString& language)
{
    m_dwChanges |= LanguageGroup;
    m_strLanguage = language;
}

void WebSitePropertiesCmd::SetSearchEngineOptions(int flags, int frequency, int priority)
{
    m_dwChanges |= SearchEngineGroup;
    m_nSearchEngineFlags = flags;
    m_nSitemapFrequency = frequency;
    m_nSitemapPriority = priority;
}

// The flag and the key form one group, so Undo brings back the old key together with the flag that
// belonged to it.
void WebSitePropertiesCmd::SetMapsKey(bool hasKey, const CString& key)
{
    m_dwChanges |= MapsKeyGroup;
    m_bHasMapsKey = hasKey;
    m_strMapsKey = key;
}

CString WebSitePropertiesCmd::GetDescription(int) const
{
    return LoadResString(m_nDescriptionId);
}

void WebSitePropertiesCmd::ExchangeFileNames()
{
    // The listed pages exchange their names with the ones kept for them,
    // so that Undo gives back each name as it was, its extension's case
    // included; then the site's extension and the stored one change places.
    for (auto& [index, name] : m_PageList) {
        Spread* spread = m_Document.GetSpread(index);
        WebPageProperties* page = spread ? spread->GetPageProperties() : nullptr;
        // A page that can't be found is skipped and its stored name stays in the list, while the
        // other pages are still exchanged.
        if (!page)
            continue;
        // The old name is copied before the setter replaces it and then takes the new name's place
        // in the list. After the first run the page has index.php and the list has index.HTML,
        // which the next run gives back.
        CString current = page->GetFileName();
        page->SetFileName(name);
        name = std::move(current);
    }
    // This part runs even when the list is empty, so the site's extension changes although no page
    // name does.
    CString current;
    m_Document.GetPageFileExtension(current);
    m_Document.SetPageFileExtension(m_strPageFileExt);
    m_strPageFileExt = current;
}

// Trades the marked groups and leaves the others alone. It doesn't know whether it is doing or
// undoing, so each step must leave the document's former value in the field it read the new one
// from. A step that only wrote to the document would leave Undo nothing to put back.
void WebSitePropertiesCmd::Exchange()
{
    DocumentKeyValues& values = m_Document.GetKeyValues();
    VCAttributesMgr& attributes = m_Document.GetAttributes();
    const DWORD changes = m_dwChanges;
    if (changes & FavIconGroup) {
        // A document without an icon is remembered as a default pair, which is what the next run
        // passes to SetFavIcon.
        ResourceOutputPair current = m_Document.GetFavIcon() ? *m_Document.GetFavIcon() : ResourceOutputPair();
        m_Document.SetFavIcon(m_FavIcon);
        m_FavIcon = current;
    }
    if (changes & BaseUrlGroup) {
        // The first run goes through SetSiteBaseUrl, which may store the address in another form
        // than the one given. Later runs swap the strings as they are, so Undo restores the
        // earlier address exactly and Redo brings back the form the document stored on the first
        // run.
        if (!m_bUrlNormalised) {
            const CString previous = values.m_strSiteBaseUrl;
            m_Document.SetSiteBaseUrl(m_strSiteUrl);
            m_strSiteUrl = previous;
            m_bUrlNormalised = true;
        } else {
            Swap(values.m_strSiteBaseUrl, m_strSiteUrl);
        }
        Swap(values.m_bForceAbsoluteLinks, m_bForceAbsoluteLinks);
    }
    if (changes & AnalyticsGroup) {
        Swap(values.m_bWebSiteAnalytics, m_bAnalytics);
        Swap(values.m_nWebSiteAnalyticsType, m_nAnalyticsType);
        Swap(values.m_strWebSiteAnalyticsName, m_strAnalyticsName);
        Swap(values.m_strWebSiteAnalyticsHash, m_strAnalyticsHash);
    }
    if (changes & CodePageGroup) {
        Swap(values.m_nCodePage, m_nCodePage);
        Swap(values.m_bWriteIdObject, m_bWriteIdObject);
        Swap(values.m_bWriteIdColumn, m_bWriteIdColumn);
        Swap(values.m_bWriteIdRow, m_bWriteIdRow);
        Swap(values.m_bWriteIdCell, m_bWriteIdCell);
    }
    if (changes & WbrTagGroup)
        Swap(values.m_bWriteWBRtag, m_bWriteWbrTag);
    // The contents of the two records are swapped, not pointers to them, so the document's record
    // stays where it is.
    if (changes & NavTreeFileGroup)
        Swap(*m_Document.GetGlobalNavTreeOutputFile(), m_NavTreeFile);
    if (changes & PageFileExtGroup)
        ExchangeFileNames();
    if (changes & CentreGroup)
        ExchangeTrueByDefault(attributes, kCentreKey, m_bCentre);
    if (changes & ResourceNamesGroup) {
        Swap(values.m_bRemoveSymbolsFromResFileNames, m_bRemoveSymbols);
        Swap(values.m_bRemoveSpacesFromResFileNames, m_bRemoveSpaces);
        Swap(values.m_bMakeResFileNamesLowerCase, m_bLowerCase);
    }
    if (changes & SchemeMatchGroup)
        Swap(values.m_bVwrSchemeMatch, m_bSchemeMatch);
    if (changes & AuthorGroup) {
        Swap(values.m_strWebAuthor, m_strAuthor);
        Swap(values.m_strWebCopyright, m_strCopyright);
        Swap(values.m_bWebDateExport, m_bExportDate);
    }
    if (changes & WarnUpperCaseGroup)
        Swap(values.m_bWarnAboutUpperCaseFileNames, m_bWarnUpperCase);
    if (changes & TextAsPicturesGroup)
        ExchangeTrueByDefault(attributes, kTextAsPicturesKey, m_bTextAsPictures);
    // Unlike the flags that default to true, this number is written even when it is unchanged.
    // With 1 in the table and 2 in the command, the table gets 2 and the command keeps 1 for the
    // next run.
    if (changes & OptimiseGroup) {
        int current = 0;
        attributes.Get(kOptimiseKey, current);
        attributes.Set(kOptimiseKey, m_nOptimise);
        m_nOptimise = current;
    }
    if (changes & SitemapFileGroup) {
        // The name is exchanged through the document's getter and setter, so the old one has to be
        // copied before the setter runs.
        CString current = m_Document.GetSitemapFileName();
        m_Document.SetSitemapFileName(m_strSitemapFile);
        m_strSitemapFile = std::move(current);
    }
    if (changes & DescriptionGroup) {
        Swap(values.m_strWebSiteDescription, m_strSiteDescription);
        Swap(values.m_strWebSiteSearchWords, m_strSearchWords);
    }
    if (changes & LanguageGroup)
        Swap(values.m_strWebLanguage, m_strLanguage);
    if (changes & SearchEngineGroup) {
        Swap(values.m_nWebSearchEngineFlags, m_nSearchEngineFlags);
        Swap(values.m_nSitemapFrequencyOption, m_nSitemapFrequency);
        Swap(values.m_nSitemapPriorityOption, m_nSitemapPriority);
    }
    if (changes & MapsKeyGroup) {
        Swap(values.m_bHasMapsKey, m_bHasMapsKey);
        Swap(values.m_strMapsKey, m_strMapsKey);
    }
}

// The scheme match hint goes out only after a run that leaves the flag true: for a command that
// turns it from false to true, Do and Redo send the hint and Undo does not.
void WebSitePropertiesCmd::Do()
{
    // Every group is exchanged before anyone is told, so a listener that
    // fails leaves a whole exchange that the next run takes back.
    Exchange();
    // The document now holds the flag the command held before.
    if ((m_dwChanges & SchemeMatchGroup) && m_Document.GetKeyValues().m_bVwrSchemeMatch)
        m_Document.UpdateAllViews(nullptr, kHintSchemeMatch, nullptr);
    // Either group is enough, and the hint is sent once even when both changed.
    if (m_dwChanges & (BaseUrlGroup | PageFileExtGroup))
        m_Document.UpdateAllViews(nullptr, kHintSiteTree, nullptr);
}

void WebSitePropertiesCmd::Undo()
{
    Do();
}

void WebSitePropertiesCmd::Redo()
{
    Do();
}
