#pragma once

#include <memory>

#include "model/HyperlinkTarget.h"
#include "model/resources/ResourceOutputPair.h"
#include "platform/gdi/DocResource.h"
#include "model/settings/SpreadSecurityAttributes.h"
#include "model/webinfo/WebSiteDirectoryConnection.h"
#include "platform/common/VCObject.h"
#include "platform/kernel/CPtr.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchangeHandler.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchive;
class Hyperlink;
class PropertyExchange;
class WebBackgroundInfo;
class WebSiteDirectory;
template <typename Owner> class AttributeTable;


// The web settings of one page (or master page) spread: its name and
// title, output file name and site folder, alignment in the browser window,
// frame target, background sound and background, search texts and flags,
// sitemap settings, language, protection, timed redirect and transitions.
//
// Stored forms: docs/formats.md "Web page properties".
class WebPageProperties : public VCObject, public PropertyExchangeHandler
{
    DECLARE_SERIAL(WebPageProperties)

public:
    // Page alignment; Default follows the site's setting.
    enum Centring
    {
        CentreDefault = 0,
        CentreLeft = 1,
        CentreCentre = 2
    };

    // SearchEngineFlags bits.
    enum SearchEngineFlag
    {
        // The page's own flags, frequency and priority are used, not the site's.
        OwnSearchSettings = 0x1,
        RobotsMeta = 0x2,
        Index = 0x10,
        Follow = 0x20,
        SitemapLastModified = 0x40,
        SitemapFrequency = 0x80,
        SitemapPriority = 0x100
    };
    static constexpr int kDefaultSearchEngineFlags = 0x1F0;
    static constexpr int kDefaultSitemapFrequency = 4;
    static constexpr int kDefaultSitemapPriority = 5;
    static constexpr int kDefaultTransitionDuration = 1000;
    static constexpr int kLastTransitionEffect = 33;
    // The longest duration the page-effects dialog accepts.
    static constexpr int kMaxTransitionDuration = 10000;

    // The transition effects by stored name; the value is the position.
    static const Kernel::EnumName c_transitionNames[kLastTransitionEffect + 1];

    // The dialogs' value lists: the string of each sitemap frequency (the
    // position is the value), of each transition (with its value), and the
    // language codes offered.
    static constexpr UINT c_frequencyStrings[] = {5460, 5464, 5461, 5467, 5465, 5468, 5466};
    struct TransitionEntry
    {
        UINT stringId;
        int effect;
    };
    static const TransitionEntry c_transitionList[kLastTransitionEffect + 1];
    static constexpr const char16_t* c_languageCodes[] = {u"en-gb", u"en-us", u"en-ca", u"en-au", u"en-nz",
                                                          u"en-ie", u"en-za", u"fr",    u"fr-be", u"fr-ca",
                                                          u"es",    u"de",    u"es",    u"it",    u"nl"};
    // "0.0" to "1.0" for the priorities 0 to 10.
    static CString PriorityText(int priority);

    // Empty texts, the site root, following the site, a default background.
    WebPageProperties();
    // For a page made from another: everything but the folder (the site
    // root), the sound, the search words, description and language.
    WebPageProperties(const WebPageProperties& other);
    // Every field; the background and redirect link as new copies.
    virtual WebPageProperties& operator=(const WebPageProperties& other);
    ~WebPageProperties() override;

    const CString& GetPageName() const { return m_strPageName; }
    void SetPageName(const CString& name) { m_strPageName = name; }
    bool GetUseTitle() const { return m_bUseTitle; }
    void SetUseTitle(bool use) { m_bUseTitle = use; }
    const CString& GetTitleText() const { return m_strTitleText; }
    void SetTitleText(const CString& title) { m_strTitleText = title; }
    // The title text when it is used, else the page name.
    const CString& GetTitle() const { return m_bUseTitle ? m_strTitleText : m_strPageName; }
    const CString& GetFileName() const { return m_strFileName; }
    void SetFileName(const CString& name) { m_strFileName = name; }

    const WebSiteDirectoryConnection& GetDirectoryConnection() const { return m_DirectoryConnection; }
    WebSiteDirectoryConnection& GetDirectoryConnection() { return m_DirectoryConnection; }
    // The site folder the page is published into, found in the document's
    // folder tree; null for the root, or when the folder is gone.
    WebSiteDirectory* GetDirectory(const WebSiteDirectory* root) const { return m_DirectoryConnection.GetDirectory(root); }
    // Stores the folder's path (null for the site root).
    void SetDirectory(const WebSiteDirectory* folder) { m_DirectoryConnection.SetDirectory(folder); }
    // The stored folder path followed by the file name, unresolved.
    CString GetOutputPath() const;

    int GetCentre() const { return m_nCentre; }
    void SetCentre(int centre) { m_nCentre = centre; }
    // Centred for CentreCentre, the site's setting for CentreDefault, else not.
    bool IsCentred(bool siteCentred) const;

    const HyperlinkTarget& GetTarget() const { return m_Target; }
    void SetTarget(const HyperlinkTarget& target) { m_Target = target; }
    bool GetActiveFrameRedirect() const { return m_bActiveFrameRedirect; }
    void SetActiveFrameRedirect(bool redirect) { m_bActiveFrameRedirect = redirect; }

    const ResourceOutputPair& GetSound() const { return m_Sound; }
    void SetSound(const ResourceOutputPair& sound) { m_Sound = sound; }
    bool GetSoundLoop() const { return m_bSoundLoop; }
    void SetSoundLoop(bool loop) { m_bSoundLoop = loop; }

    // Never null; its InUse flag switches the override on.
    WebBackgroundInfo* GetBackgroundInfo() const { return m_pBackground.get(); }
    // Takes the record (null keeps the current one).
    void SetBackgroundInfo(WebBackgroundInfo* background);

    const CString& GetSearchWords() const { return m_strSearchWords; }
    void SetSearchWords(const CString& words) { m_strSearchWords = words; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    const CString& GetWebLanguage() const { return m_strWebLanguage; }
    void SetWebLanguage(const CString& language) { m_strWebLanguage = language; }
    bool GetIncludeSiteKeywords() const { return m_bIncludeSiteKeywords; }
    void SetIncludeSiteKeywords(bool include) { m_bIncludeSiteKeywords = include; }

    int GetSearchEngineFlags() const { return m_nSearchEngineFlags; }
    void SetSearchEngineFlags(int flags) { m_nSearchEngineFlags = flags; }
    int GetSitemapFrequencyOptions() const { return m_nSitemapFrequency; }
    void SetSitemapFrequencyOptions(int frequency) { m_nSitemapFrequency = frequency; }
    int GetSitemapPriorityOptions() const { return m_nSitemapPriority; }
    void SetSitemapPriorityOptions(int priority) { m_nSitemapPriority = priority; }
    // The flags, frequency and priority in force: the page's own when its
    // OwnSearchSettings bit is set, else the site's given ones.
    int EffectiveSearchEngineFlags(int siteFlags) const;
    int EffectiveSitemapFrequency(int siteFrequency) const;
    int EffectiveSitemapPriority(int sitePriority) const;

    const SpreadSecurityAttributes& GetSecurityAttributes() const { return m_Security; }
    void SetSecurityAttributes(const SpreadSecurityAttributes& security) { m_Security = security; }

    // Null when the page does not redirect.
    Hyperlink* GetRedirectLink() const { return m_pRedirectLink.get(); }
    int GetRedirectInterval() const { return m_nRedirectInterval; }
    // Takes the link (may be null). Without the delete flag the caller
    // already owns the old link (taken through GetRedirectLink), which the
    // record lets go of.
    void SetRedirect(Hyperlink* link, int interval, bool deleteOld);

    bool GetPageEntryTransition() const { return m_bEntryTransition; }
    int GetPageEntryEffect() const { return m_nEntryEffect; }
    int GetPageEntryDuration() const { return m_nEntryDuration; }
    bool GetPageExitTransition() const { return m_bExitTransition; }
    int GetPageExitEffect() const { return m_nExitEffect; }
    int GetPageExitDuration() const { return m_nExitDuration; }
    void SetEntryTransition(bool enabled, int effect, int duration);
    void SetExitTransition(bool enabled, int effect, int duration);

    // Every stored setting, in the property form's order; the archive holds
    // them in its own order, the background in pieces added by later schemas.
    static const AttributeTable<WebPageProperties>& GetAttributeTable();

    // Schema 15; schemas 0 to 15 are read.
    void Serialize(CArchive& ar) override;
    bool ExchangeProperties(PropertyExchange& ex) override;

private:
    CString m_strPageName;
    bool m_bUseTitle = false;
    CString m_strTitleText;
    CString m_strFileName;
    WebSiteDirectoryConnection m_DirectoryConnection;
    int m_nCentre = CentreDefault;
    HyperlinkTarget m_Target;
    bool m_bActiveFrameRedirect = false;
    ResourceOutputPair m_Sound;
    bool m_bSoundLoop = false;
    std::unique_ptr<WebBackgroundInfo> m_pBackground;
    CString m_strSearchWords;
    CString m_strDescription;
    CString m_strWebLanguage;
    bool m_bIncludeSiteKeywords = true;
    int m_nSearchEngineFlags = kDefaultSearchEngineFlags;
    int m_nSitemapFrequency = kDefaultSitemapFrequency;
    int m_nSitemapPriority = kDefaultSitemapPriority;
    SpreadSecurityAttributes m_Security;
    std::unique_ptr<Hyperlink> m_pRedirectLink;
    int m_nRedirectInterval = 0;
    bool m_bEntryTransition = false;
    int m_nEntryEffect = 0;
    int m_nEntryDuration = kDefaultTransitionDuration;
    bool m_bExitTransition = false;
    int m_nExitEffect = 0;
    int m_nExitDuration = kDefaultTransitionDuration;
};
