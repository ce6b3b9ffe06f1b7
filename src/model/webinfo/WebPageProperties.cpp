#include "model/webinfo/WebPageProperties.h"

#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "model/resources/ResourceManager.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "model/webinfo/HtmlPlaceholders.h"
#include "model/webinfo/WebExportInfo.h"
#include "model/webinfo/WebSiteDirectory.h"
#include "platform/common/files/VCFF.h"
#include "platform/common/strings/VCTranslate.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"
#include "platform/mfc/StringFormat.h"

IMPLEMENT_SERIAL(WebPageProperties, VCObject, VERSIONABLE_SCHEMA | 15)

namespace {

constexpr int kSchema = 15;
constexpr DWORD kWhite = 0xFFFFFF;
// Text of template documents in the user's language.
constexpr int kTemplateTranslation = 9;
// The frame target of a new page: same window, no active-frame page.
constexpr int kNoActiveFramePage = -2;

constexpr Kernel::EnumName kCentreNames[] = {
    {WebPageProperties::CentreDefault, u"Default"},
    {WebPageProperties::CentreLeft, u"Left"},
    {WebPageProperties::CentreCentre, u"Centre"},
};

bool IsTransitionEffect(int effect)
{
    return effect >= 0 && effect <= WebPageProperties::kLastTransitionEffect;
}

} // namespace

const Kernel::EnumName WebPageProperties::c_transitionNames[kLastTransitionEffect + 1] = {
    {0, u"No_Transition"},
    {1, u"Box_in"},
    {2, u"Box_out"},
    {3, u"Circle_in"},
    {4, u"Circle_out"},
    {5, u"Wipe_up"},
    {6, u"Wipe_down"},
    {7, u"Wipe_right"},
    {8, u"Wipe_left"},
    {9, u"Vertical_blinds"},
    {10, u"Horizontal_blinds"},
    {11, u"Checkerboard_across"},
    {12, u"Checkerboard_down"},
    {13, u"Random_dissolve"},
    {14, u"Split_vertical_in"},
    {15, u"Split_vertical_out"},
    {16, u"Split_horizontal_in"},
    {17, u"Split_horizontal_out"},
    {18, u"Strips_left_down"},
    {19, u"Strips_left_up"},
    {20, u"Strips_right_down"},
    {21, u"Strips_right_up"},
    {22, u"Random_bars_horizontal"},
    {23, u"Random_bars_vertical"},
    {24, u"Random"},
    {25, u"Blend"},
    {26, u"Pixelate"},
    {27, u"GradientWipe"},
    {28, u"SpiralSmall"},
    {29, u"SpiralMedium"},
    {30, u"SpiralLarge"},
    {31, u"Wheel"},
    {32, u"Radial_Wipe"},
    {33, u"Iris"},
};

const WebPageProperties::TransitionEntry WebPageProperties::c_transitionList[kLastTransitionEffect + 1] = {
    {6687, 0},  {6678, 1},  {6679, 2},  {6682, 3},  {6683, 4},  {6710, 5},  {6707, 6},  {6709, 7},  {6708, 8},
    {6705, 9},  {6685, 10}, {6680, 11}, {6681, 12}, {6693, 13}, {6699, 14}, {6700, 15}, {6697, 16}, {6698, 17},
    {6701, 18}, {6702, 19}, {6703, 20}, {6704, 21}, {6691, 22}, {6692, 23}, {6690, 24}, {6677, 25}, {6688, 26},
    {6684, 27}, {6696, 28}, {6695, 29}, {6694, 30}, {6706, 31}, {6689, 32}, {6686, 33},
};

CString WebPageProperties::PriorityText(int priority)
{
    CString text;
    text.Format(u"%#.1f", priority / 10.0);
    return text;
}

WebPageProperties::WebPageProperties()
    : m_Target(HyperlinkTarget::Self, nullptr, kNoActiveFramePage), m_pBackground(std::make_unique<WebBackgroundInfo>())
{
}

WebPageProperties::WebPageProperties(const WebPageProperties& other)
    : VCObject(other), m_strPageName(other.m_strPageName), m_bUseTitle(other.m_bUseTitle),
      m_strTitleText(other.m_strTitleText), m_strFileName(other.m_strFileName), m_nCentre(other.m_nCentre),
      m_Target(other.m_Target), m_bActiveFrameRedirect(other.m_bActiveFrameRedirect),
      m_bSoundLoop(other.m_bSoundLoop), m_pBackground(other.m_pBackground->Clone()),
      m_bIncludeSiteKeywords(other.m_bIncludeSiteKeywords), m_nSearchEngineFlags(other.m_nSearchEngineFlags),
      m_nSitemapFrequency(other.m_nSitemapFrequency), m_nSitemapPriority(other.m_nSitemapPriority),
      m_Security(other.m_Security), m_pRedirectLink(other.m_pRedirectLink ? other.m_pRedirectLink->Clone() : nullptr),
      m_nRedirectInterval(other.m_nRedirectInterval), m_bEntryTransition(other.m_bEntryTransition),
      m_nEntryEffect(other.m_nEntryEffect), m_nEntryDuration(other.m_nEntryDuration),
      m_bExitTransition(other.m_bExitTransition), m_nExitEffect(other.m_nExitEffect),
      m_nExitDuration(other.m_nExitDuration)
{
}

WebPageProperties& WebPageProperties::operator=(const WebPageProperties& other)
{
    if (this == &other)
        return *this;
    m_strPageName = other.m_strPageName;
    m_bUseTitle = other.m_bUseTitle;
    m_strTitleText = other.m_strTitleText;
    m_strFileName = other.m_strFileName;
    m_DirectoryConnection = other.m_DirectoryConnection;
    m_nCentre = other.m_nCentre;
    m_Target = other.m_Target;
    m_bActiveFrameRedirect = other.m_bActiveFrameRedirect;
    m_Sound = other.m_Sound;
    m_bSoundLoop = other.m_bSoundLoop;
    m_pBackground.reset(other.m_pBackground->Clone());
    m_strSearchWords = other.m_strSearchWords;
    m_strDescription = other.m_strDescription;
    m_strWebLanguage = other.m_strWebLanguage;
    m_bIncludeSiteKeywords = other.m_bIncludeSiteKeywords;
    m_nSearchEngineFlags = other.m_nSearchEngineFlags;
    m_nSitemapFrequency = other.m_nSitemapFrequency;
    m_nSitemapPriority = other.m_nSitemapPriority;
    m_Security = other.m_Security;
    m_pRedirectLink.reset(other.m_pRedirectLink ? other.m_pRedirectLink->Clone() : nullptr);
    m_nRedirectInterval = other.m_nRedirectInterval;
    m_bEntryTransition = other.m_bEntryTransition;
    m_nEntryEffect = other.m_nEntryEffect;
    m_nEntryDuration = other.m_nEntryDuration;
    m_bExitTransition = other.m_bExitTransition;
    m_nExitEffect = other.m_nExitEffect;
    m_nExitDuration = other.m_nExitDuration;
    return *this;
}

WebPageProperties::~WebPageProperties() = default;

CString WebPageProperties::GetOutputPath() const
{
    return m_DirectoryConnection.GetSavedPath() + m_strFileName;
}

bool WebPageProperties::IsCentred(bool siteCentred) const
{
    if (m_nCentre == CentreCentre)
        return true;
    return m_nCentre == CentreDefault && siteCentred;
}

int WebPageProperties::EffectiveSearchEngineFlags(int siteFlags) const
{
    return (m_nSearchEngineFlags & OwnSearchSettings) ? m_nSearchEngineFlags : siteFlags;
}

int WebPageProperties::EffectiveSitemapFrequency(int siteFrequency) const
{
    return (m_nSearchEngineFlags & OwnSearchSettings) ? m_nSitemapFrequency : siteFrequency;
}

int WebPageProperties::EffectiveSitemapPriority(int sitePriority) const
{
    return (m_nSearchEngineFlags & OwnSearchSettings) ? m_nSitemapPriority : sitePriority;
}

void WebPageProperties::SetBackgroundInfo(WebBackgroundInfo* background)
{
    if (background)
        m_pBackground.reset(background);
}

void WebPageProperties::SetRedirect(Hyperlink* link, int interval, bool deleteOld)
{
    if (!deleteOld)
        (void)m_pRedirectLink.release();
    m_pRedirectLink.reset(link);
    m_nRedirectInterval = interval;
}

void WebPageProperties::SetEntryTransition(bool enabled, int effect, int duration)
{
    m_bEntryTransition = enabled;
    m_nEntryEffect = effect;
    m_nEntryDuration = duration;
}

void WebPageProperties::SetExitTransition(bool enabled, int effect, int duration)
{
    m_bExitTransition = enabled;
    m_nExitEffect = effect;
    m_nExitDuration = duration;
}

void WebPageProperties::AfterReading(CString& text, bool placeholders)
{
    if (placeholders)
        DecodeHtmlPlaceholders(text);
    VCTranslate::Translate(text, kTemplateTranslation);
}

void WebPageProperties::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    const bool loading = ar.IsLoading();

    CString pageName = m_strPageName;
    if (!loading)
        EncodeHtmlPlaceholders(pageName);
    VCFF::Serialize(ar, pageName);
    VCFF::Serialize(ar, m_strFileName);
    if (loading) {
        AfterReading(pageName, true);
        m_strPageName = pageName;
        AfterReading(m_strFileName, false);
    }
    VCFF::Serialize(ar, m_bSoundLoop);
    if (schema >= 11) {
        m_Sound.Serialize(ar);
    } else if (!loading) {
        ar.WriteObject(m_Sound.GetResource().get());
    } else {
        Kernel::CPtr<VorelGDI::DocResource> sound;
        ReadResourceRef(ar, sound);
        m_Sound.SetResource(std::move(sound));
        m_Sound.ResetOutput();
    }
    SerializeBackgroundItems(ar, schema);
    if (schema == 1) {
        bool dropped = false;
        VCFF::Serialize(ar, dropped);
    } else if (schema >= 2) {
        VCFF::SerializeAsDWord(ar, m_nCentre);
    }
    if (schema >= 1) {
        VCFF::Serialize(ar, m_strSearchWords);
        VCFF::Serialize(ar, m_strDescription);
        if (loading) {
            AfterReading(m_strSearchWords, false);
            AfterReading(m_strDescription, false);
        }
    }
    if (schema >= 4) {
        CString title = m_strTitleText;
        if (!loading)
            EncodeHtmlPlaceholders(title);
        VCFF::Serialize(ar, title);
        if (loading) {
            AfterReading(title, true);
            m_strTitleText = title;
        }
        VCFF::Serialize(ar, m_bUseTitle);
    }
    if (schema >= 5) {
        m_DirectoryConnection.Serialize(ar);
        // The background picture's export settings.
        if (loading) {
            auto exportInfo = std::make_unique<WebExportInfo>();
            exportInfo->Serialize(ar);
            m_pBackground->SetExportInfo(exportInfo.release());
        } else {
            m_pBackground->GetExportInfo().Serialize(ar);
        }
    }
    if (schema >= 6) {
        DWORD dropped = 0;
        VCFF::Serialize(ar, dropped);
        VCFF::Serialize(ar, m_strWebLanguage);
        if (loading) {
            AfterReading(m_strWebLanguage, false);
            m_pRedirectLink.reset();
            m_pRedirectLink.reset(static_cast<Hyperlink*>(ar.ReadNewObject(RUNTIME_CLASS(Hyperlink))));
        } else {
            ar.WriteObject(m_pRedirectLink.get());
        }
        VCFF::SerializeAsDWord(ar, m_nRedirectInterval);
        VCFF::Serialize(ar, m_bIncludeSiteKeywords);
    }
    if (schema >= 7)
        SerializeTransitions(ar);
    if (schema >= 8) {
        VCFF::SerializeAsDWord(ar, m_nSearchEngineFlags);
        VCFF::SerializeAsDWord(ar, m_nSitemapFrequency);
        VCFF::SerializeAsDWord(ar, m_nSitemapPriority);
    }
    if (schema >= 9)
        m_Target.Serialize(ar);
    if (schema >= 10)
        VCFF::Serialize(ar, m_bActiveFrameRedirect);
    if (schema >= 12)
        m_Security.Serialize(ar);
    if (schema >= 13) {
        DWORD onPageColour = m_pBackground->GetOnPageColour();
        VCFF::Serialize(ar, onPageColour);
        m_pBackground->SetOnPageColour(onPageColour);
    }
    if (schema >= 14) {
        bool transparentPage = !m_pBackground->GetUsePageColour();
        VCFF::Serialize(ar, transparentPage);
        m_pBackground->SetUsePageColour(!transparentPage);
    }
    if (schema >= 15) {
        bool transparent = !m_pBackground->GetUseColour();
        VCFF::Serialize(ar, transparent);
        m_pBackground->SetUseColour(!transparent);
    }
}

void WebPageProperties::SerializeBackgroundItems(CArchive& ar, int schema)
{
    if (schema < 3)
        return;
    bool inUse = m_pBackground->GetInUse();
    DWORD colour = m_pBackground->GetColour();
    VCFF::Serialize(ar, inUse);
    VCFF::Serialize(ar, colour);
    if (ar.IsStoring()) {
        ar.WriteObject(m_pBackground->GetImage().get());
        return;
    }
    Kernel::CPtr<VorelGDI::DocResource> image;
    ReadResourceRef(ar, image);
    m_pBackground->SetInUse(inUse);
    m_pBackground->SetColour(colour);
    m_pBackground->SetImage(image);
}

void WebPageProperties::SerializeTransitions(CArchive& ar)
{
    VCFF::Serialize(ar, m_bEntryTransition);
    VCFF::SerializeAsDWord(ar, m_nEntryEffect);
    VCFF::SerializeAsDWord(ar, m_nEntryDuration);
    VCFF::Serialize(ar, m_bExitTransition);
    VCFF::SerializeAsDWord(ar, m_nExitEffect);
    VCFF::SerializeAsDWord(ar, m_nExitDuration);
    // An effect outside the table reads as none, as a stored name would.
    if (ar.IsLoading()) {
        if (!IsTransitionEffect(m_nEntryEffect))
            m_nEntryEffect = 0;
        if (!IsTransitionEffect(m_nExitEffect))
            m_nExitEffect = 0;
    }
}

bool WebPageProperties::ExchangeProperties(PropertyExchange& ex)
{
    IClassProperty* node = ex.GetNode();
    const bool loading = ex.IsLoading();
    CString pageName = m_strPageName;
    CString title = m_strTitleText;
    if (!loading) {
        EncodeHtmlPlaceholders(pageName);
        EncodeHtmlPlaceholders(title);
    }
    Exchange(ex, u"PageName", pageName);
    Exchange(ex, u"UseTitle", m_bUseTitle, false);
    Exchange(ex, u"TitleText", title);
    Exchange(ex, u"FileName", m_strFileName);
    ExchangeEmbedded(ex, u"WebSiteDirConn", &m_DirectoryConnection);
    ExchangeEnumOrDefault(ex, u"Centre", m_nCentre, CentreDefault, kCentreNames);
    ExchangeEmbedded(ex, u"Target", &m_Target);
    Exchange(ex, u"ActiveFrameRedirect", m_bActiveFrameRedirect, false);
    Exchange(ex, u"SoundLoop", m_bSoundLoop, false);
    ExchangeEmbedded(ex, u"Sound", &m_Sound);
    if (!loading || node->FindChild(u"BackgroundInfo"))
        ExchangeObject(ex, u"BackgroundInfo", m_pBackground);
    else
        ReadOldBackground(node);
    Exchange(ex, u"SearchWords", m_strSearchWords);
    Exchange(ex, u"Description", m_strDescription);
    Exchange(ex, u"WebLanguage", m_strWebLanguage);
    Exchange(ex, u"IncludeSiteKeywords", m_bIncludeSiteKeywords, true);
    Exchange(ex, u"SearchEngineFlags", m_nSearchEngineFlags, kDefaultSearchEngineFlags);
    Exchange(ex, u"SitemapFrequencyOptions", m_nSitemapFrequency, kDefaultSitemapFrequency);
    Exchange(ex, u"SitemapPriorityOptions", m_nSitemapPriority, kDefaultSitemapPriority);
    ExchangeEmbedded(ex, u"SecurityAttributes", &m_Security);
    ExchangeObject(ex, u"RedirectLink", m_pRedirectLink);
    Exchange(ex, u"RedirectInterval", m_nRedirectInterval, 0);
    Exchange(ex, u"PageEntryTransition", m_bEntryTransition, false);
    ExchangeEnumOrDefault(ex, u"PageEntryEffect", m_nEntryEffect, 0, c_transitionNames);
    Exchange(ex, u"PageEntryDuration", m_nEntryDuration, kDefaultTransitionDuration);
    Exchange(ex, u"PageExitTransition", m_bExitTransition, false);
    ExchangeEnumOrDefault(ex, u"PageExitEffect", m_nExitEffect, 0, c_transitionNames);
    Exchange(ex, u"PageExitDuration", m_nExitDuration, kDefaultTransitionDuration);
    if (loading) {
        DecodeHtmlPlaceholders(pageName);
        DecodeHtmlPlaceholders(title);
        m_strPageName = pageName;
        m_strTitleText = title;
        for (CString* text : {&m_strPageName, &m_strFileName, &m_strSearchWords, &m_strDescription, &m_strTitleText})
            VCTranslate::Translate(*text, kTemplateTranslation);
    }
    return true;
}

void WebPageProperties::ReadOldBackground(IClassProperty* node)
{
    auto background = std::make_unique<WebBackgroundInfo>();
    bool inUse = false;
    bool transparentPage = true;
    bool transparent = false;
    DWORD colour = kWhite;
    DWORD onPageColour = kWhite;
    ReadBoolProperty(node, u"UseBackground", inUse, false);
    ReadBoolProperty(node, u"TransparentPageBg", transparentPage, true);
    ReadBoolProperty(node, u"TransparentBg", transparent, false);
    ReadDwordPropertyDefault(node, u"BackgroundColour", colour, kWhite);
    ReadDwordPropertyDefault(node, u"OnPageBackgroundColour", onPageColour, kWhite);
    background->SetInUse(inUse);
    background->SetUsePageColour(!transparentPage);
    background->SetUseColour(!transparent);
    background->SetColour(colour);
    background->SetOnPageColour(onPageColour);
    Kernel::CPtr<VorelGDI::DocResource> image;
    if (ReadResourceProperty(node, u"BackgroundImage", image))
        background->SetImage(image);
    if (node->FindChild(u"ImageWebExportInfo")) {
        auto exportInfo = std::make_unique<WebExportInfo>();
        if (ReadEmbeddedProperties(node, exportInfo.get(), u"ImageWebExportInfo"))
            background->SetExportInfo(exportInfo.release());
    }
    m_pBackground = std::move(background);
}
