#include "model/webinfo/WebPageProperties.h"

#include "model/PropertyFunctions.h"
#include "model/settings/WebBackgroundImageInfo.h"
#include "model/settings/WebBackgroundInfo.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/DocResource.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/IClassProperty.h"
#include "platform/mfc/CArchive.h"
#include "platform/mfc/CException.h"

IMPLEMENT_SERIAL(WebPageProperties, VCObject, VERSIONABLE_SCHEMA | 3)

namespace {

constexpr int kSchema = 3;
constexpr int kFirstBackgroundSchema = 3;
constexpr DWORD kWhite = 0xFFFFFF;

constexpr Kernel::EnumName kCentreNames[] = {
    {WebPageProperties::CentreDefault, u"Default"},
    {WebPageProperties::CentreLeft, u"Left"},
    {WebPageProperties::CentreCentre, u"Centre"},
};

} // namespace

WebPageProperties::WebPageProperties() : m_pBackground(std::make_unique<WebBackgroundInfo>())
{
}

WebPageProperties::WebPageProperties(const WebPageProperties& other)
    : m_strPageName(other.m_strPageName), m_strFileName(other.m_strFileName), m_nCentre(other.m_nCentre),
      m_bSoundLoop(other.m_bSoundLoop), m_pBackground(other.m_pBackground->Clone())
{
}

WebPageProperties& WebPageProperties::operator=(const WebPageProperties& other)
{
    if (this == &other)
        return *this;
    m_strPageName = other.m_strPageName;
    m_strFileName = other.m_strFileName;
    m_nCentre = other.m_nCentre;
    m_bSoundLoop = other.m_bSoundLoop;
    m_pSound = other.m_pSound;
    m_pBackground.reset(other.m_pBackground->Clone());
    m_strSearchWords = other.m_strSearchWords;
    m_strDescription = other.m_strDescription;
    return *this;
}

WebPageProperties::~WebPageProperties() = default;

bool WebPageProperties::IsCentred(bool siteCentred) const
{
    if (m_nCentre == CentreCentre)
        return true;
    return m_nCentre == CentreDefault && siteCentred;
}

void WebPageProperties::SetSound(Kernel::CPtr<VorelGDI::DocResource> sound)
{
    m_pSound = std::move(sound);
}

void WebPageProperties::SetBackgroundInfo(WebBackgroundInfo* background)
{
    if (background)
        m_pBackground.reset(background);
}

void WebPageProperties::Serialize(CArchive& ar)
{
    int schema = kSchema;
    VCFF::SerializeSchema(ar, schema);
    if (!ar.IsStoring() && (schema < 0 || schema > kSchema))
        throw CArchiveException(CArchiveException::badSchema);
    VCFF::Serialize(ar, m_strPageName);
    VCFF::Serialize(ar, m_strFileName);
    VCFF::Serialize(ar, m_bSoundLoop);
    if (ar.IsStoring())
        ar.WriteObject(m_pSound.get());
    else
        ar >> m_pSound;
    if (schema >= kFirstBackgroundSchema) {
        bool inUse = m_pBackground->GetInUse();
        DWORD colour = m_pBackground->GetColour();
        Kernel::CPtr<VorelGDI::DocResource> image = m_pBackground->GetImage();
        VCFF::Serialize(ar, inUse);
        VCFF::Serialize(ar, colour);
        if (ar.IsStoring()) {
            ar.WriteObject(image.get());
        } else {
            ar >> image;
            m_pBackground->SetInUse(inUse);
            m_pBackground->SetColour(colour);
            m_pBackground->SetImage(image);
        }
    }
    if (schema == 1) {
        bool dropped = false;
        VCFF::Serialize(ar, dropped);
    } else if (schema >= 2) {
        LONG centre = m_nCentre;
        VCFF::Serialize(ar, centre);
        m_nCentre = static_cast<int>(centre);
    }
    if (schema >= 1) {
        VCFF::Serialize(ar, m_strSearchWords);
        VCFF::Serialize(ar, m_strDescription);
    }
}

IMPLEMENT_PROPERTY_EXCHANGE(WebPageProperties)

bool WebPageProperties::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"PageName", m_strPageName);
    Exchange(ex, u"FileName", m_strFileName);
    ExchangeEnum(ex, u"Centre", m_nCentre, CentreDefault, kCentreNames);
    Exchange(ex, u"SoundLoop", m_bSoundLoop, false);
    if (ex.IsStoring() || ex.GetNode()->FindChild(u"BackgroundInfo")) {
        WebBackgroundInfo* background = m_pBackground.release();
        ExchangeObject(ex, u"BackgroundInfo", background);
        m_pBackground.reset(background);
    } else {
        ReadOldBackground(ex.GetNode());
    }
    Exchange(ex, u"SearchWords", m_strSearchWords);
    Exchange(ex, u"Description", m_strDescription);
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
    m_pBackground = std::move(background);
}
