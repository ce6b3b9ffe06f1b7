#include "web/objects/AnimatedMarqueeParam.h"

#include "model/Hyperlink.h"
#include "model/PropertyFunctions.h"
#include "platform/common/VCFF.h"
#include "platform/gdi/colour/CRGBColour.h"
#include "platform/kernel/EnumName.h"
#include "platform/kernel/PropertyExchange.h"
#include "platform/mfc/CArchive.h"

IMPLEMENT_SERIAL(AnimatedMarqueeParam, VCObject, VERSIONABLE_SCHEMA | 1)

namespace {
constexpr Kernel::EnumName kPositionNames[] = {
    {AnimatedMarqueeParam::Top, u"Top"},
    {AnimatedMarqueeParam::Middle, u"Middle"},
    {AnimatedMarqueeParam::Bottom, u"Bottom"},
};
constexpr Kernel::EnumName kDirectionNames[] = {
    {AnimatedMarqueeParam::LeftToRight, u"LeftToRight"},
    {AnimatedMarqueeParam::RightToLeft, u"RightToLeft"},
};

// The face of a message stored by number in the oldest records.
CString OldFontFace(int number)
{
    switch (number) {
    case 0:
        return CString(u"Times New Roman");
    case 1:
        return CString(u"Arial");
    default:
        return CString(u"Courier New");
    }
}
} // namespace

AnimatedMarqueeParam::AnimatedMarqueeParam()
    : m_strFont(u"Arial"), m_pHyperlink(std::make_unique<Hyperlink>()),
      m_pColour(std::make_unique<VorelGDI::CRGBColour>(255, 255, 255))
{
}

AnimatedMarqueeParam::AnimatedMarqueeParam(const AnimatedMarqueeParam& other)
    : VCObject(), m_bLegacyPercentSize(other.m_bLegacyPercentSize), m_nSize(other.m_nSize),
      m_nSpeed(other.m_nSpeed), m_nStyle(other.m_nStyle), m_nPosition(other.m_nPosition),
      m_nDirection(other.m_nDirection), m_strText(other.m_strText), m_strFont(other.m_strFont),
      m_pHyperlink(other.m_pHyperlink->Clone()), m_pColour(other.m_pColour->Clone())
{
}

AnimatedMarqueeParam::~AnimatedMarqueeParam() = default;

void AnimatedMarqueeParam::SetHyperlink(Hyperlink* link, bool deleteFormer)
{
    if (!deleteFormer)
        (void)m_pHyperlink.release();
    m_pHyperlink.reset(link ? link : new Hyperlink);
}

void AnimatedMarqueeParam::SetColour(VorelGDI::CColour* colour)
{
    if (colour)
        m_pColour.reset(colour);
}

void AnimatedMarqueeParam::Serialize(CArchive& ar)
{
    const int schema = VCFF::SerializeSchema(ar, 0, kSchema);
    VCFF::Serialize(ar, m_strText);
    if (schema >= 1) {
        m_pHyperlink->Serialize(ar);
        m_bLegacyPercentSize = false;
    } else {
        CString url;
        VCFF::Serialize(ar, url);
        m_pHyperlink = std::make_unique<Hyperlink>();
        m_pHyperlink->SetURL(url);
    }
    if (ar.IsStoring()) {
        VorelGDI::CColour::WriteInline(ar, *m_pColour);
    } else {
        m_pColour.reset(VorelGDI::CColour::ReadInline(ar));
    }
    VCFF::SerializeAsWord(ar, m_nSpeed);
    if (schema >= 1) {
        VCFF::Serialize(ar, m_strFont);
    } else {
        int number = 0;
        VCFF::SerializeAsWord(ar, number);
        m_strFont = OldFontFace(number);
    }
    VCFF::SerializeAsWord(ar, m_nSize);
    VCFF::SerializeAsWord(ar, m_nStyle);
    VCFF::SerializeAsWord(ar, m_nPosition);
    VCFF::SerializeAsWord(ar, m_nDirection);
}

bool AnimatedMarqueeParam::ExchangeProperties(PropertyExchange& ex)
{
    Exchange(ex, u"Text", m_strText);
    if (ex.IsStoring()) {
        WriteEmbeddedProperties(ex.GetNode(), m_pHyperlink.get(), u"Hyperlink");
    } else {
        m_pHyperlink = std::make_unique<Hyperlink>();
        if (ex.GetNode()->FindChild(u"Hyperlink") &&
            !ReadEmbeddedProperties(ex.GetNode(), m_pHyperlink.get(), u"Hyperlink"))
            return false;
    }
    if (ex.IsStoring()) {
        WriteObjectProperty(ex.GetNode(), u"Colour", m_pColour.get());
    } else {
        VorelGDI::CColour* colour = nullptr;
        if (ReadObjectProperty(ex.GetNode(), u"Colour", colour) && colour)
            m_pColour.reset(colour);
    }
    Exchange(ex, u"Font", m_strFont);
    Exchange(ex, u"Speed", m_nSpeed, 4);
    Exchange(ex, u"Size", m_nSize, 25);
    Exchange(ex, u"Style", m_nStyle, 0);
    ExchangeEnumOrDefault(ex, u"Position", m_nPosition, Middle, kPositionNames);
    ExchangeEnumOrDefault(ex, u"Direction", m_nDirection, RightToLeft, kDirectionNames);
    if (ex.IsLoading())
        m_bLegacyPercentSize = false;
    return true;
}
