/*
 * Swaps selected groups of web properties between one page and the command. The setters store the
 * new values and add their group's bit to m_nMask. Do then finds the page, exchanges the marked
 * groups and sends the view hints that go with them. Each run leaves the page's former values in
 * the command's fields, so Undo and Redo just call Do again. The setters belong before the first
 * Do: a later call would overwrite values kept for Undo.
 */
#include "commands/web/WebPagePropertiesCmd.h"

#include <utility>

#include "document/DornelDoc.h"
#include "model/Hyperlink.h"
#include "model/ModelServices.h"
#include "model/Spread.h"
#include "model/SpreadArray.h"
#include "model/webinfo/WebPageProperties.h"
#include "platform/common/ResourceStrings.h"
#include "platform/common/VCAttributesMgr.h"

namespace {

constexpr UINT IDS_SET_WEB_PAGE_PROPERTIES = 1745;
constexpr LONG kHintSecurity = 13;
constexpr LONG kHintSiteTree = 34;
constexpr LONG kHintPageNames = 60;

// Gives the page the command's value and keeps the page's.
template <typename T, typename Get, typename Set>
void Exchange(WebPageProperties& page, T& stored, Get get, Set set)
{
    // Taken by value, so the old value survives the setter even if the getter returns a reference
    // into the page.
    T previous = (page.*get)();
    (page.*set)(stored);
    stored = std::move(previous);
}

bool ShowPagesAsFileNames()
{
    // Without an attribute manager the answer stays false, and a changed file name alone then
    // sends no page name hint.
    bool show = false;
    if (VCAttributesMgr* attributes = ModelServices::GetAppAttributes())
        attributes->Get(CString(u"Web UI Show Pages As Filenames"), show);
    return show;
}

} // namespace

WebPagePropertiesCmd::WebPagePropertiesCmd(DornelDoc& document, int spreadIndex, UINT description)
    : m_Document(document), m_nSpreadIndex(spreadIndex), m_nDescription(description)
{
}

WebPagePropertiesCmd::~WebPagePropertiesCmd() = default;

void WebPagePropertiesCmd::SetPageName(const CString& name)
{
    // The bit, not the text, marks the change: an empty name still reaches the page instead of
    // being skipped.
    m_nMask |= PageNameGroup;
    m_strPageName = name;
}

void WebPagePropertiesCmd::SetTitle(bool useTitle, const CString& text)
{
    m_nMask |= TitleGroup;
    m_bUseTitle = useTitle;
    m_strTitleText = useTitle ? text : CString();
}

void WebPagePropertiesCmd::SetFileName(const CString& name)
{
    m_nMask |= FileNameGroup;
    m_strFileName = name;
}

// Marks two groups, so the name and the folder change in one run and are undone together.
void WebPagePropertiesCmd::SetFileNameAndFolder(const CString& name, const WebSiteDirectory* folder)
{
    SetFileName(name);
    m_nMask |= FolderGroup;
    m_Directory.SetDirectory(folder);
}

void WebPagePropertiesCmd::SetSearchText(const CString& description, const CString& searchWords,
                                          bool includeSiteKeywords)
{
    m_nMask |= DescriptionGroup;
    m_strDescription = description;
    m_strSearchWords = searchWords;
    m_bIncludeSiteKeywords = includeSiteKeywords;
}

void WebPagePropertiesCmd::SetLanguage(const CString& language)
{
    m_nMask |= LanguageGroup;
    m_strLanguage = language;
}

void WebPagePropertiesCmd::SetSearchEngine(int flags, int frequency, int priority)
{
    m_nMask |= SearchEngineGroup;
    m_nSearchEngineFlags = flags;
    m_nSitemapFrequency = frequency;
    m_nSitemapPriority = priority;
}

void WebPagePropertiesCmd::SetSound(const ResourceOutputPair& sound, bool loop)
{
    m_nMask |= SoundGroup;
    m_Sound = sound;
    m_bSoundLoop = loop;
}

// Goes through SetSound so that SoundGroup is marked: Do then gives the page a default pair and
// keeps its old sound for Undo.
void WebPagePropertiesCmd::ClearSound()
{
    SetSound(ResourceOutputPair(), false);
}

void WebPagePropertiesCmd::SetCentring(int centre)
{
    m_nMask |= CentreGroup;
    m_nCentre = centre;
}

void WebPagePropertiesCmd::SetTarget(const HyperlinkTarget& target, bool activeFrameRedirect)
{
    m_nMask |= TargetGroup;
    m_Target = target;
    m_bActiveFrameRedirect = activeFrameRedirect;
}

void WebPagePropertiesCmd::SetRedirect(const Hyperlink* link, int interval)
{
    // The group is marked for a null link too, so that Do can take the page's redirect away.
    m_nMask |= RedirectGroup;
    m_pRedirectLink.reset(link ? link->Clone() : nullptr);
    m_nRedirectInterval = interval;
}

void WebPagePropertiesCmd::SetSecurity(const SpreadSecurityAttributes& security)
{
    m_nMask |= SecurityGroup;
    m_Security = security;
}

CString WebPagePropertiesCmd::GetDescription(int) const
{
    return LoadResString(m_nDescription ? m_nDescription : IDS_SET_WEB_PAGE_PROPERTIES);
}

void WebPagePropertiesCmd::Do()
{
    Spread* spread = m_Document.GetSpreads().GetAt(m_nSpreadIndex);
    WebPageProperties* properties = spread ? spread->GetPageProperties() : nullptr;
    // With no page at the index nothing is exchanged, and the fields keep their values for a later
    // run.
    if (!properties)
        return;
    WebPageProperties& page = *properties;
    using P = WebPageProperties;
    if (m_nMask & PageNameGroup)
        Exchange(page, m_strPageName, &P::GetPageName, &P::SetPageName);
    // The flag and the text travel as a pair. If the page uses the title "Home" and the command
    // holds false with an empty text, Do leaves false and empty on the page and true and "Home" in
    // the command, ready for Undo.
    if (m_nMask & TitleGroup) {
        Exchange(page, m_bUseTitle, &P::GetUseTitle, &P::SetUseTitle);
        Exchange(page, m_strTitleText, &P::GetTitleText, &P::SetTitleText);
    }
    if (m_nMask & FileNameGroup)
        Exchange(page, m_strFileName, &P::GetFileName, &P::SetFileName);
    // The page hands out a reference to its folder connection, so the swap changes the page
    // directly, with no setter.
    if (m_nMask & FolderGroup)
        std::swap(page.GetDirectoryConnection(), m_Directory);
    if (m_nMask & DescriptionGroup) {
        Exchange(page, m_strDescription, &P::GetDescription, &P::SetDescription);
        Exchange(page, m_strSearchWords, &P::GetSearchWords, &P::SetSearchWords);
        Exchange(page, m_bIncludeSiteKeywords, &P::GetIncludeSiteKeywords, &P::SetIncludeSiteKeywords);
    }
    if (m_nMask & LanguageGroup)
        Exchange(page, m_strLanguage, &P::GetWebLanguage, &P::SetWebLanguage);
    if (m_nMask & SearchEngineGroup) {
        Exchange(page, m_nSearchEngineFlags, &P::GetSearchEngineFlags, &P::SetSearchEngineFlags);
        Exchange(page, m_nSitemapFrequency, &P::GetSitemapFrequencyOptions, &P::SetSitemapFrequencyOptions);
        Exchange(page, m_nSitemapPriority, &P::GetSitemapPriorityOptions, &P::SetSitemapPriorityOptions);
    }
    if (m_nMask & SoundGroup) {
        Exchange(page, m_Sound, &P::GetSound, &P::SetSound);
        Exchange(page, m_bSoundLoop, &P::GetSoundLoop, &P::SetSoundLoop);
    }
    if (m_nMask & CentreGroup)
        Exchange(page, m_nCentre, &P::GetCentre, &P::SetCentre);
    if (m_nMask & TargetGroup) {
        Exchange(page, m_Target, &P::GetTarget, &P::SetTarget);
        Exchange(page, m_bActiveFrameRedirect, &P::GetActiveFrameRedirect, &P::SetActiveFrameRedirect);
    }
    if (m_nMask & RedirectGroup) {
        // The link changes owners: the page lets go of its own, which the
        // command keeps for the next run.
        std::unique_ptr<Hyperlink> previous(page.GetRedirectLink());
        // Must be read before SetRedirect, which replaces the interval together with the link.
        const int interval = page.GetRedirectInterval();
        page.SetRedirect(m_pRedirectLink.release(), m_nRedirectInterval, false);
        // The release above left this pointer empty, so the assignment deletes nothing.
        m_pRedirectLink = std::move(previous);
        m_nRedirectInterval = interval;
    }
    if (m_nMask & SecurityGroup)
        Exchange(page, m_Security, &P::GetSecurityAttributes, &P::SetSecurityAttributes);

    // The hints wait until all marked groups are exchanged, so a view that reads the page finds
    // the complete new state. A mask of 0x1 sends hints 60 and 34, while 0x4 sends 60 only if
    // pages are shown by file name.
    if ((m_nMask & PageNameGroup) || ((m_nMask & FileNameGroup) && ShowPagesAsFileNames()))
        m_Document.UpdateAllViews(nullptr, kHintPageNames, &m_Document);
    if (m_nMask & PageNameGroup)
        m_Document.UpdateAllViews(nullptr, kHintSiteTree, nullptr);
    if (m_nMask & SecurityGroup)
        m_Document.UpdateAllViews(nullptr, kHintSecurity, nullptr);
}

void WebPagePropertiesCmd::Undo()
{
    Do();
}

void WebPagePropertiesCmd::Redo()
{
    Do();
}
